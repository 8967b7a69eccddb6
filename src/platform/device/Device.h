#pragma once

#include <functional>
#include <string>

namespace vantorra {

/// The kind of phone the client behaves as.
enum class Platform { Android, Ios };

/// What the machine says about itself, and its browser.
struct Device {
    Platform platform = Platform::Android;
    /// Random, made once for a profile. It logs the guest in, so it is a credential: never log or show it.
    std::string uniqueId;
    /// Two lower-case letters; any language, not only those that the game speaks.
    std::string systemLanguage = "en";
    /// For the support desk.
    std::string model = "Desktop";

    /// Shows an http(s) address in the browser; any other address is refused.
    std::function<void(const std::string& url)> openUrl;
};

}  // namespace vantorra
