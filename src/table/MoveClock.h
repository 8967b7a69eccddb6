#pragma once

#include <functional>

#include "platform/engine/Tasks.h"
#include "rules/Slot.h"
#include "table/TableExit.h"
#include "table/TableServices.h"
#include "table/TableStatus.h"

namespace vantorra {

/// The time for a bid, a trump, an exchange or a card.
inline constexpr std::chrono::seconds PlayTimeLimitInSecond = 21s;

struct MoveClockHooks {
    /// On every second from the limit on.
    std::function<void()> onTimeUp;
    /// The move is long overdue, and the clock has stopped.
    std::function<void(RoomError)> onNoMove;
};

/// Counts the mover's seconds. Every client runs it, whoever is to move.
class MoveClock {
public:
    MoveClock(const TableServices& services, MoveClockHooks hooks);

    void start(Slot slot, Phase phase);
    void stop();

private:
    void tick();

    UIManagerIhaleliIhalesizEsli& ui_;
    const Log& log_;
    MoveClockHooks hooks_;
    Tasks tasks_;
    Phase phase_ = Phase::Play;
    std::chrono::seconds remaining_{};
};

}  // namespace vantorra
