/*
 * Turns taps on the cards of one hand into a choice. Every card's button passes its taps to the
 * one callback in `onTap_`, so taps count only while that is set. An offer greys the cards that
 * may not be played, and the tap that settles it withdraws the offer before the player's card is
 * reported.
 */
#include "table/view/CardPicker.h"

#include <algorithm>

#include "account/UserSettings.h"
#include "account/ui/CardImage.h"
#include "account/ui/Theme.h"
#include "platform/engine/Button.h"

namespace vantorra {
namespace {

constexpr Seconds liftTime = 30ms;
// A press alone changes neither tint nor size; the feedback to a tap is the card's rise.
constexpr ButtonFeedback cardFeedback{.pressedTint = theme::white, .pressedScale = 1, .disabledTint = theme::greyed};

}  // namespace

HeldCard::HeldCard(NodeSetup setup, int handSlot, Card heldCard)
    : Node(std::move(setup)),
      slot(handSlot),
      card(heldCard),
      button(add<Button>("Card_" + std::to_string(slot), {.size = theme::cardSize})),
      image(button.add<CardImage>("Face", {}, card)) {
    button.setButtonFeedback(cardFeedback);
}

// The position is the button's, which a tap raises, while turn and scale are those of the node
// around it.
CardPose HeldCard::pose() const {
    return {button.worldPosition(), rotation(), scale().y};
}

CardPicker::CardPicker(NodeSetup setup, const UserSettings& settings, Lifts lifts)
    : Node(std::move(setup)), settings_(settings), lifts_(lifts) {}

HeldCard& CardPicker::addCard(int slot, Card card) {
    auto& held = add<HeldCard>("HeldCard", {}, slot, card);
    held.button.onClick = [this, &held] {
        if (const auto onTap = onTap_) onTap(held);  // a copy: a move withdraws the offer that it answers
    };
    cards_.push_back(&held);
    return held;
}

HeldCard* CardPicker::cardAt(int slot) const {
    const auto found = std::ranges::find(cards_, slot, &HeldCard::slot);
    return found == cards_.end() ? nullptr : *found;
}

HeldCard* CardPicker::findCard(Card card) const {
    const auto found = std::ranges::find(cards_, card, &HeldCard::card);
    return found == cards_.end() ? nullptr : *found;
}

// The pose is read while the card still exists, and the pointer leaves `cards_` before the card is
// destroyed. `held` must not be used afterwards.
CardPose CardPicker::remove(HeldCard& held) {
    const CardPose pose = held.pose();
    std::erase(cards_, &held);
    held.destroy();
    return pose;
}

void CardPicker::clear() {
    onTap_ = nullptr;
    cards_.clear();
    destroyChildren();
}

// Withdrawing comes first, as it makes every card playable again and would undo the greying.
void CardPicker::offer(CardSet legal, std::function<void(Card)> onPlay) {
    withdraw();
    greyAllBut(legal);
    reportTaps([this, onPlay = std::move(onPlay)](HeldCard& held) { onCardClicked(held, onPlay); });
}

void CardPicker::withdraw() {
    onTap_ = nullptr;
    greyAllBut(CardSet::all());
    // Moves under way are stopped before the cards are lowered, so that a rise does not work
    // against the way down. The loop goes by position, not by the selected card, as the card
    // raised before may also have been caught halfway.
    tweens_.killAll();
    currentSelectedCardObj = {};
    for (HeldCard* held : cards_)
        if (held->button.position() != Vec2{}) tweens_.play(moveYTo(held->button, 0, liftTime));
}

void CardPicker::greyAllBut(CardSet cards) {
    for (HeldCard* held : cards_) held->button.setInteractable(cards.contains(held->card));
}

void CardPicker::onCardClicked(HeldCard& held, const std::function<void(Card)>& onPlay) {
    if (currentSelectedCardObj.get() != &held && !settings_.isOneClickCardOptionActive()) return raise(held);
    // Withdrawn before `onPlay` runs, so that an offer made from within it stands.
    withdraw();
    onPlay(held.card);
}

void CardPicker::raise(HeldCard& held) {
    Sequence change = tweens_.sequence();
    if (currentSelectedCardObj) change.append(moveYTo(currentSelectedCardObj->button, 0, liftTime));
    // Read before the selection changes below, as it depends on whether another card was up.
    const float lift = currentSelectedCardObj ? lifts_.inPlaceOfAnother : lifts_.first;
    change.append(moveYTo(held.button, -lift, liftTime));
    currentSelectedCardObj = held;
    if (onRaise_) onRaise_(held);
}

}  // namespace vantorra
