#pragma once

namespace vantorra::server {

/// What a TLS step did, or what it waits for.
enum class TlsStep { Done, WantsRead, WantsWrite, Ended, Failed };

}  // namespace vantorra::server
