/*
 * Shows the cards of the current trick and moves them in from the seats and off to the winner.
 * Cards enter through throwCard() or placeCard(), which both use put() to keep one image for each
 * position in the trick. slideTheCards() waits, slides and then removes them on a task, while
 * clear() stops that task and empties the desk at once. The map of positions and the children of
 * `cards_` describe the same images and have to change together.
 */
#include "table/view/DeskView.h"

#include <cmath>
#include <numbers>

#include "account/ui/CardImage.h"
#include "account/ui/Effects.h"
#include "account/ui/Ui.h"
#include "table/view/HandView.h"

namespace vantorra {
namespace {

constexpr float deskScale = 0.8f;
constexpr PerSlot<float> tilts{{0, 5, -5, -5}};
/// With no card at the top, the three lie in a triangle around the centre.
constexpr PerSlot<Vec2> placesAtTableOfThree{{Vec2{0, 126}, {92, -86}, {}, {-92, -86}}};

constexpr Seconds throwTime = 400ms;
constexpr Seconds lookTime = 1s;
constexpr Seconds slideTime = 500ms;
// Shrinking and fading are shorter than the 500 ms slide, so both have ended when the images are
// removed.
constexpr Seconds shrinkTime = 400ms;
constexpr Seconds fadeTime = 350ms;
constexpr float collectedScale = 0.3f;

constexpr Seconds markerTime = 1200ms;
constexpr Vec2 markerSize{300, 48};
constexpr float markerAboveOwnSeat = 72;

}  // namespace

CardImage& addCardImage(Node& parent, std::string name, std::optional<Card> card, const CardPose& pose) {
    auto& image = parent.add<CardImage>(std::move(name), {.at = pose.at}, card);
    image.setRotation(pose.rotation);
    image.setScale(pose.scale);
    return image;
}

DeskView::DeskView(NodeSetup setup, Ui& ui, const TableGeometry& geometry, const TableLayout& layout, HandView& hand)
    : Node(std::move(setup)),
      ui_(ui),
      geometry_(geometry),
      layout_(layout),
      hand_(hand),
      cards_(add("deskCards")),
      marker_(add("Marker", {.at = {0, geometry.pictures[Slot::Bottom].y - markerAboveOwnSeat}})) {}

void DeskView::throwCard(Slot from, Card card, int position) {
    const auto lying = cardsOnDeskGO.find(position);
    // The same card reported again for its position causes no second flight or sound. A different
    // card falls through and replaces the one that lies there.
    if (lying != cardsOnDeskGO.end() && lying->second.card == card) return;

    const CardPose rest = restingPose(from);
    CardPose start = rest;
    if (from == Slot::Bottom)
        start = hand_.take(card).value_or(rest);
    else
        start.at = geometry_.playersTweenStartPositions[from];
    // A pose from the hand brings the hand's scale with it; the card takes its desk size before it
    // flies.
    start.scale = deskScale;

    tweens_.play(moveTo(put(card, position, start), rest.at, throwTime));
    ui_.sound.PlayThrowCardSound();
}

void DeskView::placeCard(Slot from, Card card, int position) {
    put(card, position, restingPose(from));
}

void DeskView::slideTheCards(Slot winner, Done done, bool fade) {
    // The task runs for 1 s of looking and 500 ms of sliding. The images go before `done` is
    // called, so a `done` that throws the next trick's first card does not have it swept away.
    tasks_.restart("slideTheCards")
        .after(lookTime, [this, winner, fade] { slideTo(geometry_.playersTweenStartPositions[winner], fade); })
        .after(slideTime, [this, done = std::move(done)] {
            removeCards();
            done();
        });
}

void DeskView::showTrumpBroken() {
    marker_.destroyChildren();
    auto& pill =
        marker_.add<Bomb>("kozSendedPanel", {}, markerTime).add<Box>("Pill", {.size = markerSize}, theme::goldBox);
    pill.add<Label>("Message", fillParent(8), ui_, "table.trumpBroken",
                    theme::colored(theme::sized(theme::valueText, 24), theme::ink));
}

void DeskView::clear() {
    // Stopped first, so that a pending slide cannot later remove cards of a new trick.
    tasks_.stopAll();
    removeCards();
    marker_.destroyChildren();
}

std::optional<Rect> DeskView::restingPlace(Slot slot) const {
    if (!layout_.hasSlot(slot)) return std::nullopt;
    const CardPose pose = restingPose(slot);
    // The upright box around a turned card. A card of 100 by 150 after scaling, turned by 5
    // degrees, needs about 112.7 by 158.1. The absolute values give the same box for -5 degrees.
    const float turn = pose.rotation * std::numbers::pi_v<float> / 180;
    const float across = std::abs(std::cos(turn));
    const float along = std::abs(std::sin(turn));
    const Vec2 size = theme::cardSize * pose.scale;
    return Rect::around(pose.at, {size.x * across + size.y * along, size.x * along + size.y * across});
}

CardPose DeskView::restingPose(Slot from) const {
    const Vec2 at = layout_.hasSlot(Slot::Top) ? geometry_.playersTweenFinishPositions[from]
                                               : geometry_.centre + placesAtTableOfThree[from];
    return {at, tilts[from], deskScale};
}

Node& DeskView::put(Card card, int position, const CardPose& pose) {
    // A new position gets an entry with a null image. For a known one the old image is destroyed
    // first, or it would stay among the children of `cards_` and slide along with the trick.
    DeskCard& place = cardsOnDeskGO[position];
    if (place.image) place.image->destroy();
    place = {card, &addCardImage(cards_, "DeskCard_" + std::to_string(position), card, pose)};
    return *place.image;
}

void DeskView::slideTo(Vec2 aim, bool fade) {
    for (Node* image : cards_.children()) {
        Sequence slide = tweens_.play(moveTo(*image, aim, slideTime));
        slide.join(scaleTo(*image, collectedScale, shrinkTime));
        if (fade) slide.join(fadeTo(*image, 0, fadeTime));
    }
}

void DeskView::removeCards() {
    // The map holds plain pointers to the images, so it is emptied together with them.
    cardsOnDeskGO.clear();
    cards_.destroyChildren();
}

}  // namespace vantorra
