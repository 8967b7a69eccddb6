#pragma once

#include "table/TableMessages.h"
#include "table/TableServices.h"
#include "wire/Rooms.h"

namespace vantorra {

class PhotonInGameScript;
class Seating;
class TableChannel;
class TableExit;
struct TableHooks;

/// Deals with the people who come and go: gives them seats, takes them back, sends them away, and draws who sits where.
class Reception {
public:
    struct Pieces {
        const PhotonInGameScript& script;
        const GameState& game;
        Seating& seating;
        TableChannel& channel;
        TableExit& exit;
    };

    Reception(const TableServices& services, const TableHooks& hooks, const Pieces& pieces);

    /// The master of a new room seats himself.
    void takeSeat(Seat seat);
    /// The master seats everybody who has no seat yet.
    void seatNewcomers();
    /// May leave the table: a newcomer does not stay at one whose seats he cannot draw.
    void onSeatUpdated(const SeatUpdate& update);

    /// A player has arrived after the first match began. He gets his seat back if the running match is his.
    void onLateArrival(const wire::Player& player);
    /// No more moves will come, so those who still wait for the state would wait for ever.
    void sendAwayRejoiners();
    void UnsetPlayerSeatNumber(const wire::Player& leaver);

    /// Draws every seat but the own one.
    void showOtherSeats();

private:
    void onSeatUpdatedPlayerOwn(const SeatUpdate& update);
    void onSeatUpdatedPlayerOtherPlayer(const SeatUpdate& update);
    void addReconnectedPlayerToScreen(const wire::Player& player, Seat seat);
    void SetPlayerSeatNumber(const wire::Player& player);
    std::optional<Seat> chooseSeat(const wire::Player& player);
    void publishSeat(const wire::Player& player, Seat seat);
    void showPlayer(const SeatUpdate& player);
    void showVacant(Seat seat);

    RoomClient& rooms_;
    FireBaseManager& firebase_;
    UIManagerIhaleliIhalesizEsli& ui_;
    const TableHooks& hooks_;
    const PhotonInGameScript& script_;
    const GameState& game_;
    Seating& seating_;
    TableChannel& channel_;
    TableExit& exit_;
};

}  // namespace vantorra
