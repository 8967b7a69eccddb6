#include "table/view/TableTopBar.h"

#include "account/ui/Buttons.h"
#include "account/ui/CardImage.h"
#include "account/ui/CoinAmount.h"
#include "table/view/TableViewHooks.h"

namespace vantorra {
namespace {

/// From the lower edge, since a tall screen makes the bar higher.
constexpr float kRowY = -50;
constexpr float kButtonFromEdge = 52;
constexpr Vec2 kTrumpSize{64, 64};
constexpr Vec2 kPipSize{40, 40};

constexpr TextStyle kTitleText = theme::left(theme::colored(theme::sized(theme::titleText, 24), theme::white));
constexpr TextStyle kRoundText = theme::left(theme::sized(theme::captionText, 24));

}  // namespace

TrumpIcon::TrumpIcon(NodeSetup setup)
    : Box(std::move(setup), {.fill = theme::paper, .radius = fullyRound}),
      pip_(add<Image>("Pip", {.size = kPipSize}, "", ImageStyle{.fit = ImageFit::Contain})) {
    setSize(kTrumpSize);
    setActive(false);
}

void TrumpIcon::show(Trump trump) {
    setActive(trump != Trump::None);
    if (trump == Trump::None) return;
    pip_.setAsset(AllCardsHolder::suitSprite(suitOf(trump)));
    pip_.setColor(suitColor(suitOf(trump)));
}

TableTopBar::TableTopBar(NodeSetup setup, Ui& ui, const TableViewHooks& hooks, std::function<void()> onCardsButton)
    : Box(std::move(setup), theme::barBox),
      gameTypeText(
          add<Label>("gameTypeText", {{200, kRowY - 16}, {192, 34}, Anchor::BottomLeft}, ui, Caption{}, kTitleText)),
      currentRoundText(
          add<Text>("currentRoundText", {{200, kRowY + 18}, {192, 34}, Anchor::BottomLeft}, "", kRoundText)),
      coinForGameText(add<CoinPill>("coinForGameText", {{32, kRowY}, {200, 54}, Anchor::Bottom}, ui)),
      kozSmallImage(add<TrumpIcon>("kozSmallImage", {.at = {-150, kRowY}, .anchor = Anchor::BottomRight})) {
    add<IconButton>("menuBtn", {.at = {kButtonFromEdge, kRowY}, .anchor = Anchor::BottomLeft}, ui, IconKind::Plain,
                    "icons/menu", [&hooks] { hooks.OpenCloseSettingsPanel(); });
    add<IconButton>("cardsButton", {.at = {-kButtonFromEdge, kRowY}, .anchor = Anchor::BottomRight}, ui,
                    IconKind::Plain, "icons/cards", std::move(onCardsButton));
    clear();
}

void TableTopBar::showTitle(std::string key) {
    gameTypeText.setCaption(textKey(std::move(key)));
}

void TableTopBar::showStake(int stake) {
    coinForGameText.amount().setAmount(stake);
    coinForGameText.setActive(true);
}

void TableTopBar::showRound(int deal, int deals) {
    currentRoundText.setText(std::to_string(deal) + '/' + std::to_string(deals));
}

void TableTopBar::clear() {
    currentRoundText.setText("");
    coinForGameText.setActive(false);
}

Node& TableTopBar::stakePill() const {
    return coinForGameText;
}

}  // namespace vantorra
