#pragma once

#include <string>

#include "wire/Value.h"

namespace vantorra::server {

enum class EventChannel { Player, Telemetry, Analytics, Attribution };

struct LoggedEvent {
    std::string accountId;  ///< empty for analytics and attribution
    std::string name;
    wire::Value body;
};

struct Mail {
    std::string from;
    std::string subject;
    std::string body;
};

struct PlayerReport {
    std::string reporterId;
    std::string reporteeId;
};

}  // namespace vantorra::server
