/*
 * Lays out a coin with its amount, and a pill that can grow around them. Setting a caption or type
 * size ends in layOut, which measures the text and places both parts as one group. CoinPill
 * resizes its CoinAmount from outside, so it has to call layOut itself.
 */
#include "account/ui/CoinAmount.h"

#include <algorithm>

#include "account/ui/Buttons.h"
#include "account/ui/Ui.h"
#include "platform/engine/Engine.h"

namespace vantorra {
namespace {

// In heights of the coin.
constexpr float typeSize = 0.8f;
constexpr float coinAndGap = 1.2f;

// A pill of 200 by 60 with a plus has margins of 10.2 and 72, so the amount is 117.8 wide and its
// centre moves 30.9 to the left.
Place amountInPill(Vec2 pill, bool hasPlus) {
    const float leftMargin = pill.y * 0.17f;
    // The plus keeps clear of the longest amount.
    const float rightMargin = hasPlus ? pill.y * 1.2f : leftMargin * 2;
    return {{(leftMargin - rightMargin) / 2, 0}, {pill.x - leftMargin - rightMargin, pill.y - 2 * leftMargin}};
}

}  // namespace

CoinAmount::CoinAmount(NodeSetup setup, Ui& ui, Align align)
    : Node(std::move(setup)),
      ui_(ui),
      align_(align),
      coin_(add<Image>("Coin", {.size = {size().y, size().y}}, "pictures/coin")),
      label_(add<Label>("Amount", {}, ui, Caption{},
                        TextStyle{.size = std::max(size().y * typeSize, smallestTextSize),
                                  .weight = Weight::Bold,
                                  .color = theme::gold,
                                  .align = Align::Left})) {
    // A translated or reformatted amount can differ in width, which would leave the group off
    // centre.
    ui.onLanguageChanged(*this, [this] { layOut(); });
    layOut();
}

void CoinAmount::setAmount(long long coins) {
    setCaption([this, coins] { return ui_.number(coins); });
}

void CoinAmount::setCompact(int coins) {
    setCaption([this, coins] { return ui_.compactCoins(coins); });
}

void CoinAmount::setCaption(Caption caption) {
    label_.setCaption(std::move(caption));
    layOut();
}

void CoinAmount::setTypeSize(float size) {
    TextStyle style = label_.style();
    style.size = size;
    label_.setStyle(style);
    layOut();
}

float CoinAmount::fullWidth() const {
    const TextStyle& style = label_.style();
    const Font font{.size = style.size, .weight = style.weight, .letterSpacing = style.letterSpacing};
    return size().y * coinAndGap + engine().textMetrics().width(label_.text(), font);
}

void CoinAmount::layOut() {
    const float lead = size().y * coinAndGap;
    const float room = size().x - lead;
    label_.setSize({room, 0});
    // With a node of 200 by 40 and text 100 wide, the lead is 48, the room 152 and the spare 52.
    // Centred, the group starts at -74 and the coin sits at -54.
    const float spare = room - label_.textSize().x;
    const float left = -size().x / 2 + (align_ == Align::Left ? 0 : align_ == Align::Right ? spare : spare / 2);
    coin_.setPosition({left + size().y / 2, 0});
    label_.setPosition({left + lead + room / 2, 0});
}

CoinPill::CoinPill(NodeSetup setup, Ui& ui, std::function<void()> onPlus)
    : Box(std::move(setup), theme::pillBox),
      amount_(
          add<CoinAmount>("Coins", amountInPill(size(), onPlus != nullptr), ui, onPlus ? Align::Left : Align::Centre)),
      narrowest_(size().x),
      hasPlus_(onPlus != nullptr) {
    if (onPlus)
        add<IconButton>("Plus", {.at = {-size().y / 2, 0}, .anchor = Anchor::Right}, ui, IconKind::Gold, "icons/plus",
                        std::move(onPlus));
}

void CoinPill::fitAmount(float widest) {
    // The margins depend on the height alone, so they hold for the new width too.
    const float margins = size().x - amount_.size().x;
    // The inner maximum keeps the upper bound from falling below the lower one, which std::clamp
    // requires.
    const float width = std::clamp(amount_.fullWidth() + margins, narrowest_, std::max(widest, narrowest_));
    // Must precede setSize, because the shift is half the difference from the old width.
    setPosition(position() - Vec2{(width - size().x) / 2, 0});
    setSize({width, size().y});
    amount_.setPlace(amountInPill(size(), hasPlus_));
    amount_.layOut();
}

}  // namespace vantorra
