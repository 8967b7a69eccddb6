#pragma once

#include <array>
#include <vector>

#include "platform/engine/Tasks.h"
#include "platform/engine/Tweens.h"
#include "table/view/TableGeometry.h"
#include "table/view/TableLayout.h"
#include "table/view/TableViewHooks.h"

namespace vantorra {

class SoundPlayer;

struct DealPacket {
    Slot slot = Slot::Bottom;
    int cards = 0;

    friend bool operator==(DealPacket, DealPacket) = default;
};

/// The packets that fly from the pile. They start at the slot that has the first bidder's seat number, wherever he is
/// drawn: the flight is only for show.
std::vector<DealPacket> dealPackets(int ihaleOrderPlayer, const TableLayout& layout);

/// The pile pulses and card backs fly to the seats. At a table of three, four of them first go to the middle, and stay.
class DealAnimation : public Node {
public:
    static constexpr std::size_t middleCards = 4;

    DealAnimation(NodeSetup setup, SoundPlayer& sound, const TableGeometry& geometry, const TableLayout& layout);

    void AnimateCards(int ihaleOrderPlayer, Done done);
    /// Lays the middle cards where the deal leaves them, at once.
    void placeMiddleCards();
    /// The middle cards, which are switched off until they are dealt.
    const std::array<Node*, middleCards>& extraAnimationCards() const { return middleCards_; }
    void clear();

private:
    CardPose middlePose(std::size_t index) const;
    void appendMiddleCards(Sequence& flight);
    void appendPackets(Sequence& flight, const std::vector<DealPacket>& packets);
    void showOnPile(Node& card) const;

    SoundPlayer& sound_;
    const TableGeometry& geometry_;
    const TableLayout& layout_;
    Node& pile_;
    /// One card is in the air at a time, so one image serves them all.
    Node& flyingCard_;
    std::array<Node*, middleCards> middleCards_{};
    Tweens tweens_{*this};
    Tasks tasks_{*this};
};

}  // namespace vantorra
