#pragma once

#include "platform/engine/Tasks.h"
#include "rules/Slot.h"

namespace vantorra {

class SeatViews;
class SoundPlayer;

/// The rings that empty around the picture of whoever is to move. They only show the time: nothing happens at its end.
class MoveTimers {
public:
    enum class Kind {
        Move,   ///< A card or the exchange.
        Bid,    ///< Stays full for a second.
        Trump,  ///< Likewise, and arms the warning that sounds once, when the player's own ring next runs low.
        Proxy,  ///< In a colour of its own, for the player who moves for another seat.
    };

    MoveTimers(SeatViews& seats, SoundPlayer& sound);

    void start(Slot slot, Kind kind, Seconds limit);
    void stop(Slot slot);
    void stopAll();
    /// A warning that was armed at one table must not sound at the next.
    void disarmWarning() { canPlayWarningSound = false; }

private:
    void SetTimerColor(Slot slot);

    SeatViews& seats_;
    SoundPlayer& sound_;
    bool canPlayWarningSound = false;
    Tasks tasks_;
};

}  // namespace vantorra
