#pragma once

#include <functional>
#include <optional>
#include <string>

#include "account/ChangeSignal.h"
#include "account/ui/Dialog.h"

namespace vantorra {

class AccountDataScript;
class Avatar;
class Button;
class CoinPill;
struct Sitter;

/// The gifts, on three pages; a tile is named by its gift's id. The player chooses one that he can afford, and sends
/// it.
class GiftPanel : public Dialog {
public:
    GiftPanel(NodeSetup setup, Ui& ui, AccountDataScript& account, std::function<void(int giftID)> onSend,
              std::function<void()> onMoreCoins);

    /// Opens it with nothing chosen.
    void openFor(const Sitter& receiver);

private:
    void ChangeGiftTab(int page);
    void SelectGiftItem(int giftID);
    void FindSendableGifts();
    void addTile(int giftID);
    bool canAfford(int giftID) const;

    Ui& ui_;
    const AccountDataScript& account_;
    Avatar& receiverPicture_;
    Text& receiverName_;
    CoinPill& totalGoldText;
    Node& tiles_;
    Button& send_;
    Subscription balanceWatch_;
    int activeGiftTabIndex = 0;
    std::optional<int> chosenGift_;
};

}  // namespace vantorra
