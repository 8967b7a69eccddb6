/*
 * Moves the disc step by step, braking at random until it stands, and reads the prize from the
 * angle it has reached.
 */
#include "lobby/wheel/WheelSpin.h"

#include <cmath>

#include "platform/engine/Time.h"

namespace vantorra {
namespace {

constexpr int lowestStartSpeed = 15;
// The end is excluded, so a spin starts at 15 to 19 degrees a step.
constexpr int startSpeedEnd = 20;
/// Below this speed the wheel brakes gently, and creeps to its slice.
constexpr float creepingSpeed = 5;
constexpr float stoppingSpeed = 0.1f;
constexpr float stepSeconds = std::chrono::duration<float>(fixedStep).count();

/// The loss of speed in a second.
float braking(float speed, Random& random) {
    return speed < creepingSpeed ? random.range(1.4f, 1.5f) : random.range(5.0f, 6.0f);
}

}  // namespace

// An angle of 100 gives 100 / 36 = 2.8, so index 2 and 250 coins. One outside the turn counts as
// the first slice.
int prizeAt(float angle) {
    const bool isOnASlice = angle >= 0 && angle < fullTurn;
    return wheelPrizes.at(isOnASlice ? static_cast<std::size_t>(double{angle} / sliceAngle) : 0);
}

void WheelSpin::start(Random& random) {
    rotationspeed = static_cast<float>(random.range(lowestStartSpeed, startSpeedEnd));
    chance = Random(random());
}

void WheelSpin::step() {
    rotationspeed -= braking(rotationspeed, chance) * stepSeconds;
    angle = std::fmod(angle + rotationspeed, fullTurn);
    if (rotationspeed < stoppingSpeed) rotationspeed = 0;
}

// Runs a copy to its stop, so the real disc still draws the same braking from its own chance
// later.
int WheelSpin::outcome() const {
    WheelSpin ahead = *this;
    while (ahead.isTurning()) ahead.step();
    return prizeAt(ahead.angle);
}

}  // namespace vantorra
