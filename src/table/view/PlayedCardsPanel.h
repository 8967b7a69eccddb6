#pragma once

#include <array>

#include "platform/engine/Tweens.h"
#include "rules/Card.h"

namespace vantorra {

class Ui;
struct TableGeometry;

/// Rises over the own hand with all 52 cards by suit, those that have been played dimmed.
class PlayedCardsPanel : public Node {
public:
    PlayedCardsPanel(NodeSetup setup, Ui& ui, const TableGeometry& geometry);

    void AddCardToOpenedCards(Card card);
    /// No card has been played.
    void clear();

    /// Slides it in, or out again.
    void OpenOpenedCardsPanel() { slide(!cardspressed); }
    void close() { slide(false); }

private:
    void addRow(Suit suit, float y);
    void slide(bool isOpen);

    const float openY_;
    const float closedY_;
    /// By card number.
    std::array<Node*, cardCount> ranks_{};
    bool cardspressed = false;
    Tweens tweens_{*this};
};

}  // namespace vantorra
