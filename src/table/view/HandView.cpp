/*
 * Shows the player's hand as two rows on one arc. Cards are created at the bottom seat's start
 * position, and SortRows() then places them or flies them out. It runs again whenever take()
 * removes a card, so the remaining ones close up. The row tweens are shared by both rows and are
 * replaced at each sort.
 */
#include "table/view/HandView.h"

#include "account/ui/Theme.h"

namespace vantorra {
namespace {

constexpr CardPicker::Lifts lifts{.first = 60, .inPlaceOfAnother = 50};
constexpr Seconds firstShowTime = 700ms;
/// How far the lower row lies below the upper one.
constexpr float heightVariable = theme::cardSize.y * 0.65f;

}  // namespace

HandView::HandView(NodeSetup setup, const UserSettings& settings, const TableGeometry& geometry,
                   const TableLayout& layout)
    : CardPicker(std::move(setup), settings, lifts),
      layout_(layout),
      arc_(static_cast<int>(geometry.canvas.width()), geometry.anchorPanelY),
      cardFirstAnimStartPosition(geometry.playersTweenStartPositions[Slot::Bottom]) {}

void HandView::showPlayerCard(const Hand& hand, bool isAnimActive) {
    clear();
    createPlayerCardGameObjects(hand);
    SortRows(isAnimActive ? firstShowTime : 0s, rowDelay);
}

void HandView::createPlayerCardGameObjects(const Hand& hand) {
    // Empty hand slots are skipped, but the cards keep their own slot numbers, on which the split
    // into rows depends.
    for (int slot = 0; slot < layout_.handSize; ++slot)
        if (const auto card = hand.at(slot)) addCard(slot, *card).setPosition(cardFirstAnimStartPosition);
}

std::optional<CardPose> HandView::take(Card card) {
    HeldCard* held = findCard(card);
    if (!held) return std::nullopt;
    // remove() ends the card, so its last pose is kept for the caller, who can start the card's
    // flight from there.
    const CardPose pose = remove(*held);
    SortRows(cardAnimTime, rowDelay);
    return pose;
}

// The slot decides the row: with 13 cards, slots 0 to 5 are above and 6 to 12 below. Cards in
// `leftOut` are not moved; the others close up as if they were gone.
void HandView::SortRows(Seconds duration, Seconds delay, CardSet leftOut) {
    std::vector<HeldCard*> upperRowCards;
    std::vector<HeldCard*> lowerRowCards;
    for (HeldCard* held : cards()) {
        if (leftOut.contains(held->card)) continue;
        (held->slot < layout_.handSize / 2 ? upperRowCards : lowerRowCards).push_back(held);
    }
    // Older moves aim at places that no longer hold. They are ended here and not in SortRow(),
    // where sorting the lower row would stop the upper row's new moves.
    rowTweens_.killAll();
    SortRow(upperRowCards, 0, duration, delay);
    SortRow(lowerRowCards, heightVariable, duration, delay);
}

void HandView::SortRow(const std::vector<HeldCard*>& row, float drop, Seconds duration, Seconds delay) {
    const int count = static_cast<int>(row.size());
    if (count == 0) return;
    // The spacing depends on the cards left in the row and on the size of the dealt hand, so it
    // widens as the row empties, as far as the screen allows.
    const int spacing = arc_.spacingWithin(count, distanceBetweenCards(count, layout_.handSize), theme::cardSize);
    int index = 0;
    for (HeldCard* held : row) {
        const CardPose pose = arc_.inRow(index++, count, spacing);
        const Vec2 aim = pose.at + Vec2{0, drop};
        // Without a duration the cards are set at once and `delay` is not used. Otherwise a card
        // that is already in place gets no tween.
        if (duration == 0s) {
            held->setPosition(aim);
            held->setRotation(pose.rotation);
        } else if (held->position() != aim) {
            rowTweens_.sequence()
                .wait(delay)
                .append(moveTo(*held, aim, duration))
                .join(rotateTo(*held, pose.rotation, duration));
        }
    }
}

}  // namespace vantorra
