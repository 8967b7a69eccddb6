/*
 * Plays the show of dealing: the pile pulses, then card backs fly one at a time to the seats.
 * AnimateCards() builds the whole show as one tween sequence, into which appendMiddleCards() and
 * appendPackets() add their steps, and the caller's callback is its last step. Every card is a
 * child image made once and reused: showOnPile() puts it back at the centre, and clear() stops and
 * hides them all. The layout decides at each deal whether the four middle cards take part.
 */
#include "table/view/DealAnimation.h"

#include "account/ui/CardImage.h"
#include "account/ui/SoundPlayer.h"

namespace vantorra {
namespace {

// Seven packets of three make 21 flights. With a top seat dealPackets() adds one card, which makes
// 22 flights of 130 ms, or 2.86 s.
constexpr int packetCount = 7;
constexpr int packetSize = 3;
constexpr int pileHeight = 4;
constexpr float pileStep = 3;

constexpr float pulseScale = 1.2f;
constexpr Seconds pulseUp = 500ms;
constexpr Seconds pulseDown = 600ms;
/// The flight of one card.
constexpr Seconds startingAnimationLenght = 130ms;
constexpr float turnPerCard = -6;
constexpr PerSlot<float> firstTurns{{0, -90, 0, 90}};

constexpr Seconds middleSettleTime = 80ms;
constexpr float middleScale = 0.7f;
/// From the empty top seat, where the bid panel does not hide them.
constexpr std::array<Vec2, DealAnimation::middleCards> gommeliCardPositions{
    {{-105, 48}, {-35, 36}, {35, 36}, {105, 48}}};
constexpr std::array<float, DealAnimation::middleCards> gommeliCardRotations{-12, -4, 4, 12};

}  // namespace

// Walks round the table from the slot after `ihaleOrderPlayer` and skips slots that the layout
// lacks. From 0 with four seats the slots are 1, 2, 3, 0, 1, 2, 3; with slot 2 missing they are 1,
// 3, 0, 1, 3, 0, 1. The walk ends only if the layout has at least one slot.
std::vector<DealPacket> dealPackets(int ihaleOrderPlayer, const TableLayout& layout) {
    std::vector<DealPacket> packets;
    for (int next = ihaleOrderPlayer + 1; std::ssize(packets) < packetCount; ++next) {
        const auto slot = static_cast<Slot>(next % slotCount);
        if (layout.hasSlot(slot)) packets.push_back({slot, packetSize});
    }
    if (layout.hasSlot(Slot::Top)) ++packets.front().cards;
    return packets;
}

DealAnimation::DealAnimation(NodeSetup setup, SoundPlayer& sound, const TableGeometry& geometry,
                             const TableLayout& layout)
    : Node(std::move(setup)),
      sound_(sound),
      geometry_(geometry),
      layout_(layout),
      pile_(add("Pile", {.at = geometry.centre})),
      flyingCard_(add<CardImage>("FlyingCard")) {
    // The backs are added from the farthest offset to the nearest: 9, 6, 3 and 0 units along both
    // axes.
    for (int below = pileHeight - 1; below >= 0; --below)
        pile_.add<CardImage>("Back", {.at = Vec2{pileStep, pileStep} * static_cast<float>(below)});
    for (Node*& card : middleCards_) card = &add<CardImage>("MiddleCard");
    // Hides the new images. The tweens and tasks that this call uses are built by their member
    // initialisers, so they exist before the constructor's body runs.
    clear();
}

void DealAnimation::AnimateCards(int ihaleOrderPlayer, Done done) {
    // Ends an earlier deal before its images are reused. It also hides the pile, so the pile has
    // to be shown after it.
    clear();
    showOnPile(pile_);
    Sequence flight = tweens_.sequence();
    flight.append(scaleTo(pile_, pulseScale, pulseUp)).append(scaleTo(pile_, 1, pulseDown));
    if (layout_.hasSlot(Slot::Top))
        flight.then([this] { sound_.PlayCardShuffleSound(); });
    else
        appendMiddleCards(flight);
    appendPackets(flight, dealPackets(ihaleOrderPlayer, layout_));
    // The middle cards are left on the table. The pile is hidden before `done` runs, so whatever
    // `done` starts finds the centre free of it.
    flight.then([this, done = std::move(done)] {
        pile_.setActive(false);
        flyingCard_.setActive(false);
        done();
    });
}

void DealAnimation::placeMiddleCards() {
    for (std::size_t index = 0; index < middleCards; ++index) {
        Node& card = *middleCards_[index];
        const CardPose pose = middlePose(index);
        // Resets alpha and switches the card on; the pose that follows replaces the centre, the
        // zero turn and the full size.
        showOnPile(card);
        card.setPosition(pose.at);
        card.setRotation(pose.rotation);
        card.setScale(pose.scale);
    }
}

void DealAnimation::clear() {
    tweens_.killAll();
    tasks_.stopAll();
    for (Node* card : children()) {
        // The middle cards are handed out by extraAnimationCards(), so tweens that `tweens_` does
        // not own may be running on them.
        card->killTweens();
        card->setActive(false);
    }
}

CardPose DealAnimation::middlePose(std::size_t index) const {
    return {geometry_.pictures[Slot::Top] + gommeliCardPositions[index], gommeliCardRotations[index], middleScale};
}

void DealAnimation::appendMiddleCards(Sequence& flight) {
    // The shuffle is heard when the middle cards' own sounds have died away.
    flight.then([this] {
        // This wait runs beside the flight and does not hold it up. The four cards need 4 x (130 +
        // 80) = 840 ms to land and settle, after which the packets start, whether the shuffle has
        // been heard or not.
        tasks_.start("PlayShuffleSound")
            .after((gommeliAudioClipLength + startingAnimationLenght) * middleCards,
                   [this] { sound_.PlayCardShuffleSound(); });
    });
    for (std::size_t index = 0; index < middleCards; ++index) {
        Node& card = *middleCards_[index];
        const CardPose pose = middlePose(index);
        // Captures the node that `card` refers to, which outlives this loop, and `index` by value,
        // since the steps run later. The sounds are numbered from 1 to 4.
        flight.then([this, &card] { showOnPile(card); })
            .append(moveTo(card, pose.at, startingAnimationLenght))
            .then([this, index] { sound_.PlayThrowCardGommeli(static_cast<int>(index) + 1); })
            .append(rotateTo(card, pose.rotation, middleSettleTime))
            .join(scaleTo(card, pose.scale, middleSettleTime));
    }
}

void DealAnimation::appendPackets(Sequence& flight, const std::vector<DealPacket>& packets) {
    // Kept across packets, so a seat's cards go on turning where its last packet stopped. Seven
    // cards to slot 1 turn from -90 to -126 degrees in steps of -6.
    PerSlot<float> turns = firstTurns;
    for (const auto& [slot, cards] : packets) {
        for (int dealt = 0; dealt < cards; ++dealt) {
            flight.then([this] { showOnPile(flyingCard_); })
                .append(moveTo(flyingCard_, geometry_.playersTweenStartPositions[slot], startingAnimationLenght))
                .join(rotateTo(flyingCard_, turns[slot], startingAnimationLenght))
                .join(fadeTo(flyingCard_, 0, startingAnimationLenght).ease(Ease::InQuad));
            turns[slot] += turnPerCard;
        }
    }
}

void DealAnimation::showOnPile(Node& card) const {
    card.setPosition(geometry_.centre);
    card.setRotation(0);
    card.setScale(1);
    // The flying card ends each flight at alpha 0 and would stay invisible on the next one without
    // this.
    card.setAlpha(1);
    card.setActive(true);
}

}  // namespace vantorra
