#pragma once

#include <optional>
#include <string>

/// The desktop's keyring, holding one secret for each profile.
namespace vantorra::keyring {

/// Nothing when no keyring answers, or it has no secret of this profile.
std::optional<std::string> read(const std::string& profileId);

/// False when no keyring took the secret.
bool write(const std::string& profileId, const std::string& secret);

}  // namespace vantorra::keyring
