#pragma once

#include <cstdint>
#include <string>

#include "platform/device/Clock.h"

// What the operating system knows and does for the game.
namespace vantorra {

class SystemClock final : public Clock {
public:
    Time now() const override;
    std::chrono::minutes utcOffset() const override;
};

/// The two-letter language of the user's locale; "en" where it names none.
std::string systemLanguage();

/// From the system's secure random source.
std::uint64_t randomSeed();
std::string randomId();

/// Hands an http(s) address to the user's browser. False for any other address, or when there is no browser.
bool openInBrowser(const std::string& url);

}  // namespace vantorra
