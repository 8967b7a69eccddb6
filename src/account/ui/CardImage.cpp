/*
 * Turns cards into picture paths and shows them, singly or as a fan. A CardImage keeps one child
 * picture and swaps its asset to change face or turn the card over, while CardFan builds its cards
 * once from the list it is given.
 */
#include "account/ui/CardImage.h"

#include <cmath>
#include <numbers>

#include "account/ui/Theme.h"

namespace vantorra {
namespace {

// Indexed by the suit's numeric value, so the order must follow the Suit enumeration.
constexpr std::array<const char*, suitCount> suitWords{"karo", "sinek", "kupa", "maca"};
/// The pictures leave this much room around a card of the full size, for its shadow.
constexpr float pictureMargin = 8;

constexpr float fanStepDegrees = 14;
constexpr float fanRadius = 300;
constexpr float fanStarSize = 500;

std::string suitWord(Suit suit) {
    return suitWords[static_cast<std::size_t>(suit)];
}

std::string spriteName(Card card) {
    return suitWord(card.suit()) + '_' + std::to_string(static_cast<int>(card.rank()) + 1);
}

Image& addPicture(Node& card) {
    if (card.size() == Vec2{}) card.setSize(theme::cardSize);
    // A negative inset lets the picture reach past the card, which leaves the node's size to the
    // card alone. At half width the margin is 4 instead of 8.
    const float margin = pictureMargin * card.size().x / theme::cardSize.x;
    return card.add<Image>("Picture", fillParent(-margin), "");
}

}  // namespace

std::string AllCardsHolder::cards_spriteSheet(Card card) {
    return "cards/" + spriteName(card);
}

std::string AllCardsHolder::smallCardsSpriteSheet(Card card) {
    return "cards/small/" + spriteName(card);
}

std::string AllCardsHolder::suitSprite(Suit suit) {
    return "suits/" + suitWord(suit);
}

Color suitColor(Suit suit) {
    return suit == Suit::Diamonds || suit == Suit::Hearts ? theme::red : theme::ink;
}

CardImage::CardImage(NodeSetup setup, std::optional<Card> card, CardFace face)
    : Node(std::move(setup)), picture_(addPicture(*this)) {
    if (card)
        show(*card, face);
    else
        showBack();
}

void CardImage::show(Card card, CardFace face) {
    picture_.setAsset(face == CardFace::Full ? AllCardsHolder::cards_spriteSheet(card)
                                             : AllCardsHolder::smallCardsSpriteSheet(card));
}

void CardImage::showBack() {
    picture_.setAsset("cards/back");
}

CardFan::CardFan(NodeSetup setup, const std::vector<Card>& cards) : Node(std::move(setup)) {
    add<Image>("Star", {.size = {fanStarSize, fanStarSize}}, "pictures/star-outline",
               ImageStyle{.color = theme::gold.withAlpha(0.25f)});
    // Centres the fan on zero: three cards stand at -14, 0 and 14 degrees. The signed size keeps
    // the subtraction from wrapping for an empty list.
    float degrees = -fanStepDegrees * static_cast<float>(std::ssize(cards) - 1) / 2;
    for (const Card card : cards) {
        const float angle = degrees * std::numbers::pi_v<float> / 180;
        // At 14 degrees a card is about 73 units to the side and 9 off the middle card's height.
        const Vec2 onArc = Vec2{std::sin(angle), 1 - std::cos(angle)} * fanRadius;
        add<CardImage>("FanCard", {.at = onArc + Vec2{0, 16}}, card).setRotation(degrees);
        degrees += fanStepDegrees;
    }
}

}  // namespace vantorra
