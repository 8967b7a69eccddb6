#pragma once

#include <functional>

#include "platform/engine/Tweens.h"
#include "rules/Slot.h"
#include "wire/Value.h"

namespace vantorra {

class AccountDataScript;
class Dialog;
class GiftPanel;
class Log;
class PhotonCommonGame;
class RoomClient;
class UIManagerIhaleliIhalesizEsli;
struct RpcSender;

/// Gifts at the table: the sender pays for one, and it stays at the receiver's seat until the next takes its place.
class GiftManager {
public:
    GiftManager(RoomClient& rooms, AccountDataScript& account, PhotonCommonGame& table,
                UIManagerIhaleliIhalesizEsli& tableScreen, const Log& log);
    GiftManager(const GiftManager&) = delete;
    GiftManager& operator=(const GiftManager&) = delete;

    void SelectPlayerToGift(Slot slot);
    /// Shows the gift that a seat already had, for a player who has come back.
    void redraw(Seat seat, int giftID);
    /// Takes every gift off the table.
    void ClearTagImmediately(bool fade);

    Dialog& inGameGiftPanel() const;

    /// The player wants more coins.
    std::function<void()> ChangeTabToPurchaseTab = [] {};

private:
    void SendGiftToPlayer(int giftID);
    void SendGift(const wire::Value::Array& arguments, const RpcSender& sender);
    void fly(Slot from, Slot to, int giftID);
    void showSenderCoins(Seat fromPlayer, int price);

    RoomClient& rooms_;
    AccountDataScript& account_;
    PhotonCommonGame& table_;
    UIManagerIhaleliIhalesizEsli& tableScreen_;
    const Log& log_;
    GiftPanel& panel_;
    Tweens tweens_;
    PerSlot<Handle<Node>> shown_;
    Seat selectedPlayer;
};

}  // namespace vantorra
