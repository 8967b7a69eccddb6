#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace vantorra {

/// A moment in UTC.
using Time = std::chrono::sys_time<std::chrono::milliseconds>;

/// The date and the time of day. Delays and animations do not use it: they run off the engine's frames.
class Clock {
public:
    virtual ~Clock() = default;

    virtual Time now() const = 0;
    /// What to add to `now()` to get the time on the player's wall.
    virtual std::chrono::minutes utcOffset() const = 0;
};

/// A clock that moves only when told to.
class ManualClock final : public Clock {
public:
    explicit ManualClock(Time start, std::chrono::minutes offset = {}) : time(start), offset(offset) {}

    Time now() const override { return time; }
    std::chrono::minutes utcOffset() const override { return offset; }
    void advance(std::chrono::milliseconds by) { time += by; }

private:
    Time time;
    std::chrono::minutes offset;
};

/// "2026-03-01T18:04:05Z".
std::string formatTime(Time time);

/// Reads what `formatTime` writes, with or without a fraction of a second. Nothing for any other text.
std::optional<Time> parseTime(std::string_view text);

}  // namespace vantorra
