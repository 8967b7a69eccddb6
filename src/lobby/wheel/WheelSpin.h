#pragma once

#include <array>

#include "platform/device/Random.h"

namespace vantorra {

/// The coins of the wheel's equal slices, clockwise from the top of the unturned disc.
inline constexpr std::array wheelPrizes{500, 1'000, 250, 2'000, 750, 5'000, 300, 1'500, 400, 2'500};
inline constexpr float fullTurn = 360;
inline constexpr float sliceAngle = fullTurn / wheelPrizes.size();

/// The prize under the pointer when the disc has turned counter-clockwise by `angle` degrees.
int prizeAt(float angle);

/// The motion of the wheel's disc.
struct WheelSpin {
    void start(Random& random);
    /// One fixed step of turning and slowing down.
    void step();
    /// The prize at which it is going to stop.
    int outcome() const;
    bool isTurning() const { return rotationspeed > 0; }

    /// Degrees counter-clockwise, from 0 up to 360.
    float angle = 0;
    /// Degrees a step.
    float rotationspeed = 0;
    /// A source of its own, so that the outcome is settled from the start.
    Random chance{0};
};

}  // namespace vantorra
