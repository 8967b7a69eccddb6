/*
 * Counts down the seconds of the move that is due and reports when they have run out. `start`
 * replaces any running count, shows the ring and sets `tick` going once a second. `tick` then
 * calls `onTimeUp` repeatedly through the grace period, and after it stops the clock and calls
 * `onNoMove` once.
 */
#include "table/MoveClock.h"

#include "platform/device/Log.h"
#include "table/view/UIManagerIhaleliIhalesizEsli.h"

namespace vantorra {
namespace {

/// Long enough for the room to notice a silent link and for a bot to take over.
constexpr std::chrono::seconds grace = 6s;

MoveTimers::Kind ringOf(Phase phase) {
    switch (phase) {
        case Phase::Auction: return MoveTimers::Kind::Bid;
        case Phase::TrumpChoice: return MoveTimers::Kind::Trump;
        default: return MoveTimers::Kind::Move;
    }
}

RoomError errorOf(Phase phase) {
    switch (phase) {
        case Phase::Auction: return RoomError::NoBid;
        case Phase::TrumpChoice: return RoomError::NoTrump;
        case Phase::Exchange: return RoomError::NoExchange;
        default: return RoomError::NoCard;
    }
}

}  // namespace

MoveClock::MoveClock(const TableServices& services, MoveClockHooks hooks)
    : ui_(services.ui), log_(services.log), hooks_(std::move(hooks)), tasks_(services.engine) {}

void MoveClock::start(Slot slot, Phase phase) {
    stop();
    phase_ = phase;
    remaining_ = PlayTimeLimitInSecond;
    ui_.timers().start(slot, ringOf(phase), PlayTimeLimitInSecond);
    tasks_.start().every(0s, 1s, [this] { tick(); });
}

void MoveClock::stop() {
    tasks_.stopAll();
    ui_.timers().stopAll();
}

void MoveClock::tick() {
    --remaining_;
    if (ringOf(phase_) != MoveTimers::Kind::Move) ui_.choices().showCountdown(static_cast<int>(remaining_.count()));
    // From 21 s, the 21st tick reaches 0 and the 27th reaches -6, and these seven call `onTimeUp`.
    // The 28th reaches -7 and gives up.
    if (remaining_ < -grace) {
        if (phase_ == Phase::Exchange) log_.info("!!! result -> {}", remaining_.count());
        // Stops before the hook runs, so that a clock started from within the hook is not stopped
        // again.
        stop();
        hooks_.onNoMove(errorOf(phase_));
    } else if (remaining_ <= 0s) {
        hooks_.onTimeUp();
    }
}

}  // namespace vantorra
