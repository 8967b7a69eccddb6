#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Graphic.h"
#include "rules/Card.h"

namespace vantorra {

/// The names of the cards' pictures.
namespace AllCardsHolder {

/// "cards/karo_1" for the two of diamonds, up to "cards/maca_13" for the ace of spades.
std::string cards_spriteSheet(Card card);
std::string smallCardsSpriteSheet(Card card);
/// A white pip, to be coloured.
std::string suitSprite(Suit suit);

}  // namespace AllCardsHolder

/// The colour of a suit on paper.
Color suitColor(Suit suit);

enum class CardFace {
    Full,
    Small,  ///< Mostly index: for cards shown at half size or less.
};

/// A playing card with its shadow. With no size it has the full one; change it later by scaling.
class CardImage : public Node {
public:
    /// Without a card it shows the back.
    explicit CardImage(NodeSetup setup, std::optional<Card> card = {}, CardFace face = CardFace::Full);

    void show(Card card, CardFace face = CardFace::Full);
    void showBack();

private:
    Image& picture_;
};

/// A few cards fanned out before the star, as an emblem. It is about 500 units square; scale it for less.
class CardFan : public Node {
public:
    CardFan(NodeSetup setup, const std::vector<Card>& cards);
};

}  // namespace vantorra
