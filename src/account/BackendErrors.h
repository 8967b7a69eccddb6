#pragma once

#include <functional>

#include "platform/device/Log.h"
#include "platform/services/Reply.h"

namespace vantorra {

/// The error handler of a request whose failure is only logged.
inline std::function<void(const ServiceError&)> OnPlayFabError(const Log& log) {
    return [&log](const ServiceError& error) {
        log.error("Got an error: {}", error.message);
        log.error("Got an error: {}", error.name);
        log.error("Got an error: {}", error.status);
    };
}

}  // namespace vantorra
