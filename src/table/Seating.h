#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rules/Slot.h"
#include "table/TableMessages.h"
#include "wire/Rooms.h"

namespace vantorra {

class RoomClient;
struct RpcSender;

/// Who has to make a seat's moves.
struct Duty {
    /// His link in the room. Empty for the few seconds in which nobody can.
    std::optional<int> actor;
    bool isBot = false;

    friend bool operator==(const Duty&, const Duty&) = default;
};

/// Who sits where, and who acts for whom. At any point in the room's order of events exactly one link has the duty for
/// a seat and at most one is the steward, so no turn gets two moves and no deal two decks.
///
/// An account that comes back before its old link has timed out is in the room twice; from the first match on, only
/// its newest link counts. If the old one is the master, the lowest other seat stands in for him as his deputy.
///
/// The own copy of the room's seat keys is kept in step.
class Seating {
public:
    Seating(RoomClient& rooms, int seatCount) : rooms_(rooms), seatCount_(seatCount) {}

    /// An empty room in the moment between a lost connection and the news of it.
    const wire::Room& room() const;

    int seatCount() const { return seatCount_; }
    std::optional<Seat> ownSeat() const { return ownSeat_; }
    /// Requires an own seat.
    Slot slotOf(Seat seat) const { return vantorra::slotOf(seat, *ownSeat_, seatCount_); }

    const std::optional<std::string>& playerAt(Seat seat) const { return places_[seat].player; }
    std::optional<Seat> seatOf(std::string_view playerName) const;
    std::optional<Seat> findEmptySeat() const;
    bool areAllPlayersBot() const;
    /// The seat is free, or its player still waits for the table's state.
    bool isBot(Seat seat) const { return !places_[seat].player || places_[seat].rejoinNumber; }

    void seat(Seat seat, const std::string& playerName);
    void release(Seat seat);
    /// Takes the own seat, and reads the others from the seat keys.
    void sitDown(Seat own);
    /// Reads every seat from the first-seat keys, as all clients do when a match starts and a rejoiner does later.
    void readFirstSeats();
    /// The seats as they stand, under the keys that `keyOf` gives.
    wire::Properties asProperties(std::string (*keyOf)(Seat)) const;

    /// A player is back in his seat. The bots play it until a message has brought him the state.
    void welcomeBack(Seat seat, const std::string& playerName);
    bool isWaitingForState(Seat seat) const { return places_[seat].rejoinNumber.has_value(); }
    bool isReconnectedPlayerWaitingForGameState() const;
    /// Everybody who was back when that message arrived has had it too.
    void onStateDelivered(const Sender& sender);

    Duty dutyFor(Seat seat) const;
    bool isOwnDuty(const Duty& duty) const;
    /// Whether this client plays the bots and deals.
    bool isSteward() const { return isOwnDuty({steward()}); }
    Sender identify(const RpcSender& sender) const;

private:
    struct Place {
        std::optional<std::string> player;
        /// While he waits for the state: his number among the rejoins that this client has seen.
        std::optional<int> rejoinNumber;
    };

    void readSeats(std::string (*keyOf)(Seat));
    std::optional<int> linkOf(std::string_view playerName) const;
    std::optional<int> steward() const;

    RoomClient& rooms_;
    int seatCount_;
    std::optional<Seat> ownSeat_;
    PerSeat<Place> places_;
    int rejoinsSeen_ = 0;
    bool hasMatchBegun_ = false;
};

}  // namespace vantorra
