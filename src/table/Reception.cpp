/*
 * Gives players their seats and keeps the room's properties, the seating and the screen in step.
 * The master enters a newcomer in the seating, publishes the seat and sends a `SeatUpdate`, which
 * clients take in through `onSeatUpdated`, separately for their own seat and for the others.
 * Somebody who comes back later is matched by name with the seat that the room holds for him, and
 * is either shown there again or sent a kick. What an empty seat looks like depends on the phase
 * in the shared `game_`.
 */
#include "table/Reception.h"

#include <algorithm>

#include "account/FireBaseManager.h"
#include "platform/services/RoomClient.h"
#include "table/PhotonInGameScript.h"
#include "table/SeatProperties.h"
#include "table/Seating.h"
#include "table/TableChannel.h"
#include "table/TableExit.h"
#include "table/TableHooks.h"
#include "table/view/UIManagerIhaleliIhalesizEsli.h"

namespace vantorra {

Reception::Reception(const TableServices& services, const TableHooks& hooks, const Pieces& pieces)
    : rooms_(services.rooms),
      firebase_(services.firebase),
      ui_(services.ui),
      hooks_(hooks),
      script_(pieces.script),
      game_(pieces.game),
      seating_(pieces.seating),
      channel_(pieces.channel),
      exit_(pieces.exit) {}

// Sends no `SeatUpdate`: the seat is published in the room's properties and drawn here directly.
void Reception::takeSeat(Seat seat) {
    publishSeat(rooms_.localPlayer(), seat);
    showPlayer(describePlayer(rooms_.localPlayer(), seat));
    showOtherSeats();
}

void Reception::seatNewcomers() {
    // Each seat is entered in `seating_` before the next player's turn, so two newcomers in one
    // pass do not get the same one. Those who sit already are skipped, which allows repeated
    // calls.
    for (const wire::Player& player : seating_.room().players) {
        if (!seating_.seatOf(player.name)) SetPlayerSeatNumber(player);
    }
}

void Reception::onSeatUpdated(const SeatUpdate& update) {
    if (seating_.room().playerCount() >= game_.seatCount()) ui_.waiting().showStatus(gameStartingText);
    if (update.player_name == rooms_.playerName()) {
        onSeatUpdatedPlayerOwn(update);
    } else if (seating_.ownSeat() && seating_.ownSeat() != update.seatNumber) {
        // Needs an own seat. A client that has none yet passes the others over, and draws them in
        // `onSeatUpdatedPlayerOwn` once it sits. An update that names somebody else for the own
        // seat is ignored.
        onSeatUpdatedPlayerOtherPlayer(update);
    }
}

void Reception::onLateArrival(const wire::Player& player) {
    const auto seat = findFirstSeat(seating_.room(), player.name, game_.seatCount());
    // Only the account that sat there comes back to a seat, never past a player who is still in it.
    const bool isTaken = seat && seating_.playerAt(*seat) && seating_.playerAt(*seat) != player.name;
    // `seat` is empty for a name that the room holds in no seat. Such a player is sent away, as is
    // anyone who arrives once the match's last card is in.
    if (!seat || isTaken || game_.isGameFinishScreen()) return channel_.send(KickPlayer{player.name});
    addReconnectedPlayerToScreen(player, *seat);
}

void Reception::sendAwayRejoiners() {
    for (const Seat seat : seats(game_.seatCount())) {
        if (seating_.isWaitingForState(seat)) channel_.send(KickPlayer{*seating_.playerAt(seat)});
    }
}

void Reception::UnsetPlayerSeatNumber(const wire::Player& leaver) {
    const auto seat = seating_.seatOf(leaver.name);
    // If the same name is in the room again by now, the player has already returned and keeps his
    // seat.
    if (!seat || seating_.room().hasPlayer(leaver.name)) return;
    seating_.release(*seat);
    showVacant(*seat);
    if (game_.phase == Phase::MatchEnd) ui_.finish().showLeft(seating_.slotOf(*seat));
}

void Reception::showOtherSeats() {
    for (const Seat seat : seats(game_.seatCount())) {
        if (seat == seating_.ownSeat()) continue;
        if (seating_.playerAt(seat)) {
            showPlayer(describeSeat(seating_.room(), seat));
        } else {
            showVacant(seat);
        }
    }
}

void Reception::onSeatUpdatedPlayerOwn(const SeatUpdate& update) {
    seating_.sitDown(update.seatNumber);
    const auto isGarbled = [this](Seat seat) {
        return seating_.playerAt(seat) && !isSeatDescribed(seating_.room(), seat);
    };
    // One occupied seat without a full description in the room is enough to leave the table. This
    // is checked before anything is drawn, and nothing is drawn afterwards.
    if (std::ranges::any_of(seats(game_.seatCount()), isGarbled)) {
        exit_.onRoomClosedWarning(false);
        return firebase_.setFirebaseCustomEvent("error_onSeatUpdatedPlayerOwn");
    }
    showPlayer(update);
    showOtherSeats();
}

/// The master knows better than his own echo, and the player may have left while the message was on its way.
void Reception::onSeatUpdatedPlayerOtherPlayer(const SeatUpdate& update) {
    if (!rooms_.isMaster() && seating_.room().hasPlayer(update.player_name)) {
        seating_.seat(update.seatNumber, update.player_name);
    }
    // Asks the seating once more, so that an update not taken over above, or one that the master's
    // seating no longer agrees with, is not drawn.
    if (seating_.playerAt(update.seatNumber) == update.player_name) showPlayer(update);
}

void Reception::addReconnectedPlayerToScreen(const wire::Player& player, Seat seat) {
    seating_.welcomeBack(seat, player.name);
    showPlayer(describePlayer(player, seat));
}

void Reception::SetPlayerSeatNumber(const wire::Player& player) {
    const auto seat = chooseSeat(player);
    if (!seat) return;
    // Comes before the message, so that the seating already names the player when the master's own
    // echo is compared with it.
    publishSeat(player, *seat);
    channel_.send(describePlayer(player, *seat));
}

std::optional<Seat> Reception::chooseSeat(const wire::Player& player) {
    // Dereferences the own seat, so the master must have sat down before he seats anybody.
    if (const auto kept = script_.seatForFriendOf(*seating_.ownSeat())) {
        const std::optional<bool> isFriend = hooks_.isFriend(player.name);
        if (!isFriend) firebase_.setFirebaseCustomEvent("error_esliSeat");
        // An empty answer means that friendship is unknown: it is reported, and the player is
        // treated like a stranger. A friend whose kept seat is occupied also falls through to the
        // first search for an empty one.
        if (isFriend == true && !seating_.playerAt(*kept)) return kept;
    }
    return seating_.findEmptySeat();
}

void Reception::publishSeat(const wire::Player& player, Seat seat) {
    // Has to come first, because the properties below are built from the seating and must include
    // this seat.
    seating_.seat(seat, player.name);
    // With all the seat keys, so that a player who has left and come back is not named in two of them.
    wire::Properties properties = seating_.asProperties(seatKey);
    wire::merge(properties, SetPlayerRoomCustomProperties(seating_.room(), player, seat));
    rooms_.setRoomProperties(properties);
}

void Reception::showPlayer(const SeatUpdate& player) {
    ui_.seats().showPlayer(seating_.slotOf(player.seatNumber),
                           {player.player_display_name, player.BC_COIN, player.facebookID});
}

void Reception::showVacant(Seat seat) {
    // Before and after a match an empty seat is shown as free. In every other phase it is shown as
    // a bot named after its index, so seat 2 becomes "Bot2".
    if (game_.phase == Phase::Waiting || game_.phase == Phase::MatchEnd) {
        ui_.seats().showFree(seating_.slotOf(seat));
    } else {
        ui_.seats().showBot(seating_.slotOf(seat), "Bot" + std::to_string(seat.index()));
    }
}

}  // namespace vantorra
