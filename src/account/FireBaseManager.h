#pragma once

#include <string>
#include <string_view>

#include "platform/services/Reply.h"

namespace vantorra {

class CloudClient;
class Log;
struct ClientConfig;

/// Analytics events and deal records. Neither ever fails towards its caller, and nothing is retried.
class FireBaseManager {
public:
    FireBaseManager(CloudClient& cloud, const ClientConfig& config, const Log& log)
        : cloud_(cloud), config_(config), log_(log) {}

    /// The names of unexpected states begin with "error_".
    void setFirebaseCustomEvent(const std::string& event_name);

    /// Stores a deal's record in the variant's `directory`, replacing the room's previous deal.
    void UploadJson(std::string_view directory, std::string_view roomName, std::string_view json);

private:
    CloudClient& cloud_;
    const ClientConfig& config_;
    const Log& log_;
    Lifetime lifetime_;
};

}  // namespace vantorra
