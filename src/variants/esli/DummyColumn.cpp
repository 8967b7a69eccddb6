#include "variants/esli/DummyColumn.h"

#include "account/ui/CardImage.h"
#include "account/ui/Theme.h"

namespace vantorra {
namespace {

/// Thirteen cards in one file would show too little of each, so they lie in two.
constexpr int cardsInFile = 7;
constexpr Vec2 columnCardSize = theme::cardSize * 0.41f;
constexpr Vec2 pitch{80, 66};
constexpr float padding = 4;
constexpr Vec2 fixedSize = columnCardSize + pitch * Vec2{1, cardsInFile - 1} + Vec2{padding, padding} * 2;
constexpr float aboveCentre = 18;
constexpr float pictureAbove = 64;

constexpr Seconds fadeInTime = 300ms;
constexpr Seconds fadeOutTime = 200ms;

Vec2 middle(const TableGeometry& geometry, Slot side) {
    return {geometry.pictures[side].x, geometry.centre.y - aboveCentre};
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
