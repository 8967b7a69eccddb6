#pragma once

#include <string_view>

#include "table/GameState.h"
#include "table/TableServices.h"

namespace vantorra {

class GameLogicManager;
class Seating;
struct TableHooks;

/// Tells the screen what the game looks like, seat by seat. All of it requires an own seat.
class TableDisplay {
public:
    /// The name under which bid balloons are made in the room.
    static constexpr std::string_view balloonTemplate = "ihalekozBalloonPrefab";

    TableDisplay(const TableServices& services, const TableHooks& hooks, const GameState& game, const Seating& seating,
                 GameLogicManager& logic);

    /// An empty table with the round and the totals.
    void showNewDeal();
    /// The whole deal as it stands, without any animation.
    void showResumedDeal();
    void redrawGifts();

    void showOwnHand(bool isAnimActive);
    void SendIhaleBalloonToAll(Seat seat, int code);
    void SendKozBalloonToAll(Seat seat, Trump trump);
    void showBid(Seat seat, int code);
    /// The bids as far as the auction's state still tells them.
    void updateIhaleTexts();
    void showTricks();
    void showTotals();

private:
    void showDesk();

    UIManagerIhaleliIhalesizEsli& ui_;
    RoomClient& rooms_;
    const TableHooks& hooks_;
    const GameState& game_;
    const Seating& seating_;
    GameLogicManager& logic_;
};

}  // namespace vantorra
