#pragma once

#include <array>

namespace vantorra {

class Random;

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
    void step(Random& random);
    bool isTurning() const { return rotationspeed > 0; }

    /// Degrees counter-clockwise, from 0 up to 360.
    float angle = 0;
    /// Degrees a step.
    float rotationspeed = 0;
};

}  // namespace vantorra
