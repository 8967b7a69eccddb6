/*
 * Fills the bar over the table with two lines of text, the stake, the trump and two buttons, all
 * placed from its lower edge. The parts are made once, and the show methods only change their
 * content or hide them. The trump has its own switch: clearing the bar leaves it, and the title,
 * as they were.
 */
#include "table/view/TableTopBar.h"

#include "account/ui/Buttons.h"
#include "account/ui/CardImage.h"
#include "account/ui/CoinAmount.h"
#include "account/ui/Ui.h"
#include "table/view/TableViewHooks.h"

namespace vantorra {
namespace {

/// From the lower edge, since a tall screen makes the bar higher.
constexpr float rowY = -50;
constexpr float buttonFromEdge = 52;
constexpr Vec2 trumpSize{64, 64};
constexpr Vec2 pipSize{40, 40};

constexpr TextStyle titleStyle = theme::left(theme::colored(theme::sized(theme::titleText, 24), theme::white));
constexpr TextStyle roundText = theme::left(theme::sized(theme::captionText, 24));

}  // namespace

TrumpIcon::TrumpIcon(NodeSetup setup)
    : Box(std::move(setup), {.fill = theme::paper, .radius = fullyRound}),
      pip_(add<Image>("Pip", {.size = pipSize}, "", ImageStyle{.fit = ImageFit::Contain})) {
    setSize(trumpSize);
    setActive(false);
}

// `Trump::None` hides the whole disc and returns before `suitOf`, which is thus asked only about a
// real trump. The old pip stays set on the hidden disc and is replaced at the next trump.
void TrumpIcon::show(Trump trump) {
    setActive(trump != Trump::None);
    if (trump == Trump::None) return;
    pip_.setAsset(AllCardsHolder::suitSprite(suitOf(trump)));
    pip_.setColor(suitColor(suitOf(trump)));
}

TableTopBar::TableTopBar(NodeSetup setup, Ui& ui, const TableViewHooks& hooks, std::function<void()> onCardsButton)
    : Box(std::move(setup), theme::barBox),
      gameTypeText(
          add<Label>("gameTypeText", {{200, rowY - 16}, {192, 34}, Anchor::BottomLeft}, ui, Caption{}, titleStyle)),
      currentRoundText(add<Text>("currentRoundText", {{200, rowY + 18}, {192, 34}, Anchor::BottomLeft}, "", roundText)),
      coinForGameText(add<CoinPill>("coinForGameText", {{32, rowY}, {200, 54}, Anchor::Bottom}, ui)),
      kozSmallImage(add<TrumpIcon>("kozSmallImage", {.at = {-150, rowY}, .anchor = Anchor::BottomRight})) {
    add<IconButton>("menuBtn", {.at = {buttonFromEdge, rowY}, .anchor = Anchor::BottomLeft}, ui, IconKind::Plain,
                    "icons/menu", [&hooks] { hooks.OpenCloseSettingsPanel(); });
    add<IconButton>("cardsButton", {.at = {-buttonFromEdge, rowY}, .anchor = Anchor::BottomRight}, ui, IconKind::Plain,
                    "icons/cards", std::move(onCardsButton));
    setTag(std::string(barTag));
    // Starts the bar without stake or deal number; the trump icon has already hidden itself in its
    // own constructor.
    clear();
}

void TableTopBar::showTitle(std::string key) {
    gameTypeText.setCaption(textKey(std::move(key)));
}

void TableTopBar::showStake(int stake) {
    coinForGameText.amount().setAmount(stake);
    coinForGameText.setActive(true);
}

// Deal 3 of 11 reads "3/11"; the numbers are shown as given, without a range check.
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
