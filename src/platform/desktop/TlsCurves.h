#pragma once

namespace vantorra {

/// The key exchange curves that the game offers over TLS, whatever the system's TLS settings put first. The game's
/// server takes a key share over X25519 at once and asks again for any other, as it takes none of the costly curves;
/// the others stay for a server in front of it that wants them.
inline constexpr const char* tlsCurves = "X25519:P-256:P-384:P-521";

}  // namespace vantorra
