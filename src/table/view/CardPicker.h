#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/engine/Tweens.h"
#include "rules/CardSet.h"
#include "table/view/TableGeometry.h"

namespace vantorra {

class Button;
class CardImage;
class UserSettings;

/// A card in a hand. Rows move this node, and a tap raises the button inside it, so neither undoes the other.
class HeldCard : public Node {
public:
    HeldCard(NodeSetup setup, int handSlot, Card heldCard);

    /// Where it is seen, raised or not.
    CardPose pose() const;

    const int slot;
    const Card card;
    /// "Card_" and the hand slot.
    Button& button;
    CardImage& image;
};

/// The cards of one hand on screen, and the choice of one of them: the first tap raises a card, the second plays it.
/// Where the cards lie is its owner's business.
class CardPicker : public Node {
public:
    /// How far a card is raised, in its own units.
    struct Lifts {
        float first = 0;
        float inPlaceOfAnother = 0;
    };

    CardPicker(NodeSetup setup, const UserSettings& settings, Lifts lifts);

    /// Cards are added in the order of their slots, each over the one before.
    HeldCard& addCard(int slot, Card card);
    const std::vector<HeldCard*>& cards() const { return cards_; }
    HeldCard* cardAt(int slot) const;
    HeldCard* findCard(Card card) const;
    /// Takes a card off the screen, and says where it was.
    CardPose remove(HeldCard& held);
    void clear();

    /// Greys the other cards and lets the player choose one of `legal`, once.
    void offer(CardSet legal, std::function<void(Card)> onPlay);
    /// Hands every tap to `onTap` until it is withdrawn.
    void reportTaps(std::function<void(HeldCard&)> onTap) { onTap_ = std::move(onTap); }
    /// Tells `onRaise` of each card that a first tap raises.
    void reportRaises(std::function<void(const HeldCard&)> onRaise) { onRaise_ = std::move(onRaise); }
    /// Whether a tap on a card does anything, as while a card is to be played from here.
    bool takesTaps() const { return static_cast<bool>(onTap_); }
    /// No more taps, no card greyed or raised.
    void withdraw();
    void greyAllBut(CardSet cards);

private:
    void onCardClicked(HeldCard& held, const std::function<void(Card)>& onPlay);
    void raise(HeldCard& held);

    const UserSettings& settings_;
    Lifts lifts_;
    std::vector<HeldCard*> cards_;
    Handle<HeldCard> currentSelectedCardObj;
    std::function<void(HeldCard&)> onTap_;
    std::function<void(const HeldCard&)> onRaise_;
    Tweens tweens_{*this};
};

}  // namespace vantorra
