#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "wire/Backend.h"

namespace vantorra::server {

/// Ends a request with a named error, and undoes whatever it had written. The message goes to the caller.
class Refusal : public std::runtime_error {
public:
    /// `name` is one of `wire::error`.
    Refusal(std::string_view name, const std::string& message) : std::runtime_error(message), name_(name) {}

    std::string_view name() const { return name_; }

private:
    std::string_view name_;
};

}  // namespace vantorra::server
