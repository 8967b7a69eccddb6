#include "variants/esli/DummyColumn.h"

#include "account/ui/CardImage.h"
#include "account/ui/Theme.h"

namespace vantorra {
namespace {

/// Thirteen cards in one file would show too little of each, so they lie in two.
constexpr int kCardsInFile = 7;
constexpr Vec2 kCardSize = theme::cardSize * 0.41f;
constexpr Vec2 kPitch{80, 66};
constexpr float kPadding = 4;
constexpr Vec2 kSize = kCardSize + kPitch * Vec2{1, kCardsInFile - 1} + Vec2{kPadding, kPadding} * 2;
constexpr float kAboveCentre = 18;
constexpr float kPictureAbove = 64;

constexpr Seconds kFadeInTime = 300ms;
constexpr Seconds kFadeOutTime = 200ms;

Vec2 middle(const TableGeometry& geometry, Slot side) {
    return {geometry.pictures[side].x, geometry.centre.y - kAboveCentre};
}

Place placeOf(int handSlot) {
    const int file = handSlot / kCardsInFile;
    const Vec2 steps{static_cast<float>(file), static_cast<float>(handSlot % kCardsInFile)};
    return {kPitch * steps + kCardSize / 2 + Vec2{kPadding, kPadding}, kCardSize, Anchor::TopLeft};
}

}  // namespace

Vec2 DummyColumn::picturePosition(const TableGeometry& geometry, Slot side) {
    return middle(geometry, side) - Vec2{0, kSize.y / 2 + kPictureAbove};
}

DummyColumn::DummyColumn(NodeSetup setup, const TableGeometry& geometry)
    : Node(std::move(setup)), geometry_(geometry) {}

void DummyColumn::OpenSideForViewCards(Slot side, const Hand& dummy) {
    clear();
    auto& column = add<Box>("player_" + std::to_string(indexOf(side)) + "_esCardsParent",
                            {middle(geometry_, side), kSize}, theme::plateBox);
    for (const Card card : dummy.cards()) {
        const int slot = *dummy.slotOf(card);
        cards_[card] = &column.add<CardImage>("OpenCard_" + std::to_string(slot), placeOf(slot), card, CardFace::Small);
    }
    column.setAlpha(0);
    tweens_.play(fadeTo(column, 1, kFadeInTime));
}

void DummyColumn::removeCard(Card card) {
    const auto entry = cards_.extract(card);
    if (!entry) return;
    Node& image = *entry.mapped();
    tweens_.play(fadeTo(image, 0, kFadeOutTime)).then([&image] { image.destroy(); });
}

void DummyColumn::clear() {
    cards_.clear();
    destroyChildren();
}

}  // namespace vantorra
