/*
 * Lets the player send a gift to a seat and shows the gifts that are sent at the table. Choosing a
 * seat opens the panel, whose send button leads to SendGiftToPlayer; that makes the remote call
 * and takes the price. The call comes back to the sender too, and SendGift then checks it and lets
 * the gift fly, so sender and others draw it by the same path. shown_ holds the latest gift of
 * each slot.
 */
#include "social/gifts/GiftManager.h"

#include "account/AccountDataScript.h"
#include "account/Numbers.h"
#include "account/ui/Ui.h"
#include "lobby/TableTerms.h"
#include "platform/device/Log.h"
#include "platform/services/RoomClient.h"
#include "social/SeatedSender.h"
#include "social/gifts/GiftPanel.h"
#include "social/gifts/Gifts.h"
#include "table/PhotonCommonGame.h"
#include "table/SeatProperties.h"
#include "table/view/SeatView.h"
#include "table/view/UIManagerIhaleliIhalesizEsli.h"

namespace vantorra {
namespace {

constexpr auto sendGift = "SendGift";
constexpr Vec2 giftSize{68, 68};
constexpr Seconds flightTime = 1s;
constexpr float scaleInFlight = 1.8f;
constexpr Seconds fadeTime = 300ms;

// Guards the index into gifts, since the number may come from another player's device.
bool isGift(int giftID) {
    return giftID >= 0 && giftID < giftCount;
}

}  // namespace

GiftManager::GiftManager(RoomClient& rooms, AccountDataScript& account, PhotonCommonGame& table,
                         UIManagerIhaleliIhalesizEsli& tableScreen, const Log& log)
    : rooms_(rooms),
      account_(account),
      table_(table),
      tableScreen_(tableScreen),
      log_(log),
      panel_(tableScreen.kit().add<GiftPanel>(
          Layer::Dialogs, "inGameGiftPanel", account, [this](int giftID) { SendGiftToPlayer(giftID); },
          [this] { ChangeTabToPurchaseTab(); })),
      tweens_(tableScreen.kit().engine) {
    rooms.onRpc(sendGift, std::bind_front(&GiftManager::SendGift, this));
}

Dialog& GiftManager::inGameGiftPanel() const {
    return panel_;
}

void GiftManager::SelectPlayerToGift(Slot slot) {
    const auto seat = table_.getSeatPlanMap(slot);
    if (!seat) return;
    // Kept until the send button is pressed, because the panel reports only which gift was chosen.
    selectedPlayer = *seat;
    panel_.openFor(tableScreen_.seats()[slot].sitter());
}

void GiftManager::SendGiftToPlayer(int giftID) {
    panel_.SendItDown();
    const auto ownSeat = table_.PlayerSeatNumber();
    const int price = gifts[giftID].price;
    // The same limit as in the panel: a price equal to the balance can still be paid.
    if (!ownSeat || account_.spendableCoins() < price) return;
    // Nothing is paid if the call could not be made. The last argument tells the receiving side to
    // take the price off the sender's shown coins.
    if (!rooms_.rpc(sendGift, RpcTarget::AllViaServer, {ownSeat->index(), selectedPlayer.index(), giftID, true}))
        return;

    // After the call: the others take the price off the value from before it.
    const int coinsLeft = account_.spendableCoins() - price;
    rooms_.setRoomProperties({{seatCoinsKey(*ownSeat), std::to_string(coinsLeft)}});
    // The remaining coins were worked out before this, so the price comes off only once in the
    // room property and on the screen.
    account_.SaveCoinState(-price, true);
    tableScreen_.seats().showCoins(Slot::Bottom, coinsLeft);
}

void GiftManager::SendGift(const wire::Value::Array& arguments, const RpcSender& sender) {
    if (arguments.size() != 4) return;
    const auto fromPlayer = readSenderSeat(arguments[0], sender, table_);
    const auto toPlayer = readSeat(arguments[1], table_);
    // An argument that is not a number becomes -1, which isGift turns down below.
    const int giftID = arguments[2].asInt().value_or(-1);
    const bool decreaseCoin = arguments[3] == wire::Value(true);
    if (!fromPlayer || !toPlayer || !isGift(giftID)) return;

    log_.info("gift received -> {} {}", fromPlayer->index(), giftID);
    fly(*table_.getRelativeSeatPlanMap(*fromPlayer), *table_.getRelativeSeatPlanMap(*toPlayer), giftID);
    table_.setPlayerGiftIndex(*toPlayer, giftID);
    // The sender's own screen got its new balance in SendGiftToPlayer, so only the others work it
    // out here.
    if (decreaseCoin && !sender.isLocal) showSenderCoins(*fromPlayer, gifts[giftID].price);
}

void GiftManager::redraw(Seat seat, int giftID) {
    const auto slot = table_.getRelativeSeatPlanMap(seat);
    // With the same slot at both ends the gift does not travel; it only swells and shrinks in
    // place.
    if (slot && isGift(giftID)) fly(*slot, *slot, giftID);
}

void GiftManager::fly(Slot from, Slot to, int giftID) {
    if (shown_[to]) shown_[to]->destroy();
    const SeatViews& seats = tableScreen_.seats();
    Node& holder = seats[to].giftHolder();
    auto& gift = tableScreen_.giftLayer().add<Image>("GiftPrefab_" + std::to_string(indexOf(to)), {.size = giftSize},
                                                     gifts[giftID].picture);
    shown_[to] = gift;
    gift.setWorldPosition(seats[from].worldPosition());
    tweens_.sequence()
        .append(scaleTo(gift, scaleInFlight, flightTime / 2))
        .append(scaleTo(gift, 1, flightTime / 2).ease(Ease::InQuad));
    // From then on it goes wherever its seat goes, as when that makes room for an open hand.
    tweens_.play(moveToWorld(gift, holder.worldPosition(), flightTime).ease(Ease::InOutSine)).then([&gift, &holder] {
        gift.setParent(holder);
        // Clears the offset that is left under the new parent, so the gift sits exactly at the
        // holder.
        gift.setPosition({});
    });
}

// The room property may still hold the balance from before the gift: with 500 there and a price of
// 100, the seat shows 400 at once. Without a property the seat keeps what it shows.
void GiftManager::showSenderCoins(Seat fromPlayer, int price) {
    const wire::Value& coins = rooms_.room()->property(seatCoinsKey(fromPlayer));
    if (coins.isNull()) return;
    tableScreen_.seats().showCoins(*table_.getRelativeSeatPlanMap(fromPlayer),
                                   saturatingAdd(numberIn(coins).value_or(0), -price));
}

void GiftManager::ClearTagImmediately(bool fade) {
    for (const Handle<Node>& gift : shown_) {
        if (!gift) continue;
        if (fade)
            tweens_.play(fadeTo(*gift, 0, fadeTime)).then([gift] { gift->destroy(); });
        else
            gift->destroy();
    }
}

}  // namespace vantorra
