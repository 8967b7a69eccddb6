#pragma once

#include <chrono>

namespace vantorra {

using namespace std::chrono_literals;

/// What the engine takes as a duration: `800ms`, `2s`, `0.13s` and `Seconds(x)` all convert to it.
using Seconds = std::chrono::duration<double>;

/// What the engine counts in. Whole numbers keep long runs free of rounding drift.
using Ticks = std::chrono::microseconds;

constexpr Ticks toTicks(Seconds duration) {
    return duration > Seconds::zero() ? std::chrono::round<Ticks>(duration) : Ticks::zero();
}

inline constexpr Ticks fixedStep = 20ms;

}  // namespace vantorra
