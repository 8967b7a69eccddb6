#pragma once

#include <array>
#include <functional>
#include <vector>

#include "platform/engine/Tasks.h"
#include "platform/engine/Tweens.h"
#include "rules/CardSet.h"

namespace vantorra {

struct TableGeometry;

class Button;
class HandView;
class HeldCard;
class Ui;

/// Four frames into which the declarer taps the cards that he gives up, and the button that appears when they are full.
class ExchangePanel : public Node {
public:
    static constexpr std::size_t frameCount = 4;

    /// The chosen cards go in a row just below the four middle cards, which they are to be swapped for.
    ExchangePanel(NodeSetup setup, Ui& ui, HandView& hand, const TableGeometry& geometry);

    void open(std::function<void()> onChange);
    /// The hand slots of the cards in the frames, ascending.
    std::vector<int> chosenSlots() const;
    /// Takes no more taps and fades out. The chosen cards stay where they are.
    void ResetGommeliUIElements();
    /// Gone at once.
    void clear();

private:
    void onCardClicked(HeldCard& held);
    void moveIntoFrame(HeldCard& held, std::size_t frame);
    void emptyFrames();
    void SortUpperAndLowerRowChangeCard();
    void offerButton(bool isOffered);
    CardSet chosenCards() const;

    Ui& ui_;
    HandView& hand_;
    std::array<Node*, frameCount> gommeliCardsToChange{};
    std::array<Handle<HeldCard>, frameCount> gommeliCardsToChangeImgHolder;
    Node* changeCardsWarningText = nullptr;
    Button* gommeliChangeCardsBtn = nullptr;
    Tweens tweens_{*this};
    Tasks tasks_{*this};
};

}  // namespace vantorra
