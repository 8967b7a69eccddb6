#include "variants/esli/DummyColumn.h"

#include <algorithm>

#include "account/ui/CardImage.h"
#include "account/ui/Theme.h"

namespace vantorra {
namespace {

/// Thirteen cards in one file would show too little of each, so they lie in two.
constexpr int cardsInFile = 7;
/// Narrow enough that the column keeps clear of both the side of the screen and the seat's card on the desk.
constexpr Vec2 columnCardSize = theme::cardSize * 0.38f;
constexpr Vec2 pitch{74, 66};
constexpr float padding = 4;
constexpr Vec2 fixedSize = columnCardSize + pitch * Vec2{1, cardsInFile - 1} + Vec2{padding, padding} * 2;
constexpr float aboveCentre = 18;
constexpr float pictureAbove = 64;
/// Between the column and the side of the screen.
constexpr float edgeMargin = 10;

constexpr Seconds fadeInTime = 300ms;
constexpr Seconds fadeOutTime = 200ms;
constexpr Seconds closeUpTime = 200ms;

/// Under the seat's picture, but never nearer the side of the screen than the margin.
Vec2 middle(const TableGeometry& geometry, Slot side) {
    const float half = fixedSize.x / 2 + edgeMargin;
    const float x = std::clamp(geometry.pictures[side].x, geometry.canvas.left + half, geometry.canvas.right - half);
    return {x, geometry.centre.y - aboveCentre};
}

Place placeOf(int handSlot) {
    const int file = handSlot / cardsInFile;
    const Vec2 steps{static_cast<float>(file), static_cast<float>(handSlot % cardsInFile)};
    return {pitch * steps + columnCardSize / 2 + Vec2{padding, padding}, columnCardSize, Anchor::TopLeft};
}

}  // namespace

Vec2 DummyColumn::picturePosition(const TableGeometry& geometry, Slot side) {
    return middle(geometry, side) - Vec2{0, fixedSize.y / 2 + pictureAbove};
}

Vec2 DummyColumn::innerEdge(const TableGeometry& geometry, Slot side) {
    const float towardsDesk = middle(geometry, side).x < geometry.centre.x ? 1.0f : -1.0f;
    return middle(geometry, side) + Vec2{towardsDesk * fixedSize.x / 2, 0};
}

DummyColumn::DummyColumn(NodeSetup setup, const TableGeometry& geometry)
    : Node(std::move(setup)), geometry_(geometry) {}

void DummyColumn::OpenSideForViewCards(Slot side, const Hand& dummy) {
    clear();
    auto& column = add<Box>("player_" + std::to_string(indexOf(side)) + "_esCardsParent",
                            {middle(geometry_, side), fixedSize}, theme::seatPlateBox);
    std::vector<std::pair<int, Card>> bySlot;
    for (const Card card : dummy.cards()) bySlot.emplace_back(*dummy.slotOf(card), card);
    std::ranges::sort(bySlot);
    for (const auto& [slot, card] : bySlot) {
        const Place place = placeOf(static_cast<int>(cards_.size()));
        cards_.emplace_back(card,
                            &column.add<CardImage>("OpenCard_" + std::to_string(slot), place, card, CardFace::Small));
    }
    column.setAlpha(0);
    tweens_.play(fadeTo(column, 1, fadeInTime));
}

void DummyColumn::removeCard(Card card) {
    const auto played = std::ranges::find(cards_, card, &std::pair<Card, Node*>::first);
    if (played == cards_.end()) return;
    Node& image = *played->second;
    cards_.erase(played);
    tweens_.play(fadeTo(image, 0, fadeOutTime)).then([this, &image] {
        image.destroy();
        closeUp();
    });
}

void DummyColumn::closeUp() {
    for (int index = 0; index < std::ssize(cards_); ++index) {
        tweens_.play(moveTo(*cards_[index].second, placeOf(index).at, closeUpTime));
    }
}

void DummyColumn::clear() {
    cards_.clear();
    destroyChildren();
}

}  // namespace vantorra
