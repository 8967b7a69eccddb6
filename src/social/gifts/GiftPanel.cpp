/*
 * Shows the gifts page by page, lets the player choose one he can pay for and reports it through
 * onSend. A new tab, a new choice and a changed balance all end in FindSendableGifts, which
 * rebuilds the tiles and the send button from the page, the choice and the balance. So a handler
 * only changes that state and then calls it.
 */
#include "social/gifts/GiftPanel.h"

#include "account/AccountDataScript.h"
#include "account/text/SceneKeys.h"
#include "account/ui/Avatar.h"
#include "account/ui/CoinAmount.h"
#include "account/ui/Controls.h"
#include "social/gifts/Gifts.h"
#include "table/view/SeatView.h"

namespace vantorra {
namespace {

constexpr Vec2 panelSize{theme::dialogWidth, 900};
constexpr float receiverY = 148;
constexpr int columns = 3;
constexpr int giftsOnPage = 6;
constexpr Vec2 tileSize{184, 208};
constexpr Vec2 tileStep{198, 222};
constexpr float firstTileY = 406;
constexpr float outOfReachAlpha = 0.3f;
constexpr BoxStyle chosenBox{
    .fill = theme::ownRowBox.fill, .radius = theme::rowBox.radius, .border = theme::gold, .borderWidth = 4};

// Gift 10 is in column 10 % 3 - 1 = 0, the middle one, and in row 10 % 6 / 3 = 1, so its centre is
// at 0, 406 + 222 = 628. Taking the column straight from the ID works only while a page holds full
// rows, as 6 does with 3 columns.
Place tilePlace(int giftID) {
    const int column = giftID % columns - 1;
    const int row = giftID % giftsOnPage / columns;
    return {{tileStep.x * static_cast<float>(column), firstTileY + tileStep.y * static_cast<float>(row)},
            tileSize,
            Anchor::Top};
}

}  // namespace

GiftPanel::GiftPanel(NodeSetup setup, Ui& ui, AccountDataScript& account, std::function<void(int)> onSend,
                     std::function<void()> onMoreCoins)
    : Dialog(std::move(setup), ui, {.title = sceneKey::gift, .size = panelSize}),
      ui_(ui),
      account_(account),
      receiverPicture_(content().add<Avatar>("ReceiverPicture", {{72, receiverY}, {64, 64}, Anchor::TopLeft})),
      receiverName_(
          content().add<Text>("Receiver", {{222, receiverY}, {208, 40}, Anchor::TopLeft}, "", theme::nameText)),
      totalGoldText(content().add<CoinPill>("totalGoldText", {{-180, receiverY}, {280, 60}, Anchor::TopRight}, ui,
                                            std::move(onMoreCoins))),
      tiles_(content().add("Gifts", fillParent())),
      send_(content().add<TextButton>("Send", {{0, -86}, theme::wideButton, Anchor::Bottom}, ui, ButtonKind::Primary,
                                      sceneKey::send, [this, onSend] { onSend(chosenGift_.value()); })),
      balanceWatch_(account.changed.subscribe([this] {
          // A closed panel can skip this, because openFor draws everything afresh.
          if (isOpen()) FindSendableGifts();
      })) {
    // Three pages of 6 use the IDs 0 to 17, so gifts needs an entry for each of them. Another tab
    // here needs 6 more.
    content().add<Tabs>("Tabs", {{0, 244}, {theme::rowWidth, theme::touchSize}, Anchor::Top}, ui,
                        std::vector<Caption>{"social.gifts.treats", "social.gifts.fun", "social.gifts.precious"},
                        [this](int page) { ChangeGiftTab(page); });
}

void GiftPanel::openFor(const Sitter& receiver) {
    receiver.paint(receiverPicture_);
    receiverName_.setText(receiver.name);
    // Keeps the tab from last time but drops the old choice, so a gift chosen for one player is
    // not carried over to the next.
    ChangeGiftTab(activeGiftTabIndex);
    open();
}

void GiftPanel::ChangeGiftTab(int page) {
    activeGiftTabIndex = page;
    chosenGift_.reset();
    FindSendableGifts();
}

void GiftPanel::SelectGiftItem(int giftID) {
    chosenGift_ = giftID;
    FindSendableGifts();
}

void GiftPanel::FindSendableGifts() {
    // Comes first, as the send button and the tiles below depend on the choice. If the balance
    // falls to 80 while a gift for 100 is chosen, the choice goes and the button is disabled.
    if (chosenGift_ && !canAfford(*chosenGift_)) chosenGift_.reset();
    totalGoldText.amount().setAmount(account_.spendableCoins());
    // The button's handler takes the chosen gift without a check, so it must stay disabled while
    // there is none.
    send_.setInteractable(chosenGift_.has_value());
    tiles_.destroyChildren();
    for (int place = 0; place < giftsOnPage; ++place) addTile(activeGiftTabIndex * giftsOnPage + place);
}

void GiftPanel::addTile(int giftID) {
    auto& tile = tiles_.add<ClickButton>(std::to_string(giftID), tilePlace(giftID), ui_,
                                         [this, giftID] { SelectGiftItem(giftID); });
    // With no gift chosen the comparison is false for each tile, so none gets the gold border.
    tile.add<Box>("Background", fillParent(), chosenGift_ == giftID ? chosenBox : theme::rowBox);
    tile.add<Image>("Picture", {{0, -24}, {132, 132}}, gifts[giftID].picture);
    tile.add<CoinAmount>("Price", {{0, 72}, {164, 32}}, ui_).setAmount(gifts[giftID].price);
    tile.setButtonFeedback({.disabledTint = theme::white.withAlpha(outOfReachAlpha)});
    // A gift that is too dear stays in its place, faded, and cannot be chosen.
    tile.setInteractable(canAfford(giftID));
}

bool GiftPanel::canAfford(int giftID) const {
    return gifts[giftID].price <= account_.spendableCoins();
}

}  // namespace vantorra
