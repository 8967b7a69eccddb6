#include "variants/esli/DummyColumn.h"

#include <algorithm>

#include "account/ui/CardImage.h"
#include "account/ui/Theme.h"
#include "table/view/SeatView.h"

namespace vantorra {
namespace {

/// Thirteen cards in one file would show too little of each, so they lie in two.
constexpr int cardsInFile = 7;
constexpr Vec2 columnCardSize = theme::cardSize * 0.41f;
/// Close enough for the column and the dummy's name above it to fit between the top bar and the own seat.
constexpr Vec2 pitch{80, 62};
constexpr float padding = 4;
constexpr Vec2 fixedSize = columnCardSize + pitch * Vec2{1, cardsInFile - 1} + Vec2{padding, padding} * 2;
constexpr float aboveCentre = 18;
constexpr float belowPlate = 4;

constexpr Seconds fadeInTime = 300ms;
constexpr Seconds fadeOutTime = 200ms;

float pictureToColumnTop() {
    return SeatView::plateBottom() + belowPlate;
}

/// The dummy's picture, with his name under it and the column under that, lies about the middle of the table, but
/// no higher than the picture of the seat at the top, which leaves room under the top bar.
float pictureY(const TableGeometry& geometry) {
    const float aroundCentre = geometry.centre.y - aboveCentre - fixedSize.y / 2 - pictureToColumnTop();
    return std::max(aroundCentre, geometry.pictures[Slot::Top].y);
}

Vec2 middle(const TableGeometry& geometry, Slot side) {
    return {geometry.pictures[side].x, pictureY(geometry) + pictureToColumnTop() + fixedSize.y / 2};
}

Place placeOf(int handSlot) {
    const int file = handSlot / cardsInFile;
    const Vec2 steps{static_cast<float>(file), static_cast<float>(handSlot % cardsInFile)};
    return {pitch * steps + columnCardSize / 2 + Vec2{padding, padding}, columnCardSize, Anchor::TopLeft};
}

}  // namespace

Vec2 DummyColumn::picturePosition(const TableGeometry& geometry, Slot side) {
    return {geometry.pictures[side].x, pictureY(geometry)};
}

DummyColumn::DummyColumn(NodeSetup setup, const TableGeometry& geometry)
    : Node(std::move(setup)), geometry_(geometry) {}

void DummyColumn::OpenSideForViewCards(Slot side, const Hand& dummy) {
    clear();
    auto& column = add<Box>("player_" + std::to_string(indexOf(side)) + "_esCardsParent",
                            {middle(geometry_, side), fixedSize}, theme::plateBox);
    for (const Card card : dummy.cards()) {
        const int slot = *dummy.slotOf(card);
        cards_[card] = &column.add<CardImage>("OpenCard_" + std::to_string(slot), placeOf(slot), card, CardFace::Small);
    }
    column.setAlpha(0);
    tweens_.play(fadeTo(column, 1, fadeInTime));
}

void DummyColumn::removeCard(Card card) {
    const auto entry = cards_.extract(card);
    if (!entry) return;
    Node& image = *entry.mapped();
    tweens_.play(fadeTo(image, 0, fadeOutTime)).then([&image] { image.destroy(); });
}

void DummyColumn::clear() {
    cards_.clear();
    destroyChildren();
}

}  // namespace vantorra
