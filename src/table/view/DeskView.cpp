#include "table/view/DeskView.h"

#include "account/ui/CardImage.h"
#include "account/ui/Effects.h"
#include "account/ui/Ui.h"
#include "table/view/HandView.h"

namespace vantorra {
namespace {

constexpr float kDeskScale = 0.8f;
constexpr PerSlot<float> kTilts{{0, 5, -5, -5}};
/// With no card at the top, the three lie in a triangle around the centre.
constexpr PerSlot<Vec2> kPlacesAtTableOfThree{{Vec2{0, 126}, {92, -86}, {}, {-92, -86}}};

constexpr Seconds kThrowTime = 400ms;
constexpr Seconds kLookTime = 1s;
constexpr Seconds kSlideTime = 500ms;
constexpr Seconds kShrinkTime = 400ms;
constexpr Seconds kFadeTime = 350ms;
constexpr float kCollectedScale = 0.3f;

constexpr Seconds kMarkerTime = 1200ms;
constexpr Vec2 kMarkerSize{300, 48};
constexpr float kMarkerAboveOwnSeat = 72;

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
      marker_(add("Marker", {.at = {0, geometry.pictures[Slot::Bottom].y - kMarkerAboveOwnSeat}})) {}

void DeskView::throwCard(Slot from, Card card, int position) {
    const auto lying = cardsOnDeskGO.find(position);
    if (lying != cardsOnDeskGO.end() && lying->second.card == card) return;

    const CardPose rest = restingPose(from);
    CardPose start = rest;
    if (from == Slot::Bottom)
        start = hand_.take(card).value_or(rest);
    else
        start.at = geometry_.playersTweenStartPositions[from];
    start.scale = kDeskScale;

    tweens_.play(moveTo(put(card, position, start), rest.at, kThrowTime));
    ui_.sound.PlayThrowCardSound();
}

void DeskView::placeCard(Slot from, Card card, int position) {
    put(card, position, restingPose(from));
}

void DeskView::slideTheCards(Slot winner, Done done, bool fade) {
    tasks_.restart("slideTheCards")
        .after(kLookTime, [this, winner, fade] { slideTo(geometry_.playersTweenStartPositions[winner], fade); })
        .after(kSlideTime, [this, done = std::move(done)] {
            removeCards();
            done();
        });
}

void DeskView::showTrumpBroken() {
    marker_.destroyChildren();
    auto& pill =
        marker_.add<Bomb>("kozSendedPanel", {}, kMarkerTime).add<Box>("Pill", {.size = kMarkerSize}, theme::goldBox);
    pill.add<Label>("Message", fillParent(8), ui_, "table.trumpBroken",
                    theme::colored(theme::sized(theme::valueText, 24), theme::ink));
}

void DeskView::clear() {
    tasks_.stopAll();
    removeCards();
    marker_.destroyChildren();
}

CardPose DeskView::restingPose(Slot from) const {
    const Vec2 at = layout_.hasSlot(Slot::Top) ? geometry_.playersTweenFinishPositions[from]
                                               : geometry_.centre + kPlacesAtTableOfThree[from];
    return {at, kTilts[from], kDeskScale};
}

Node& DeskView::put(Card card, int position, const CardPose& pose) {
    DeskCard& place = cardsOnDeskGO[position];
    if (place.image) place.image->destroy();
    place = {card, &addCardImage(cards_, "DeskCard_" + std::to_string(position), card, pose)};
    return *place.image;
}

void DeskView::slideTo(Vec2 aim, bool fade) {
    for (Node* image : cards_.children()) {
        Sequence slide = tweens_.play(moveTo(*image, aim, kSlideTime));
        slide.join(scaleTo(*image, kCollectedScale, kShrinkTime));
        if (fade) slide.join(fadeTo(*image, 0, kFadeTime));
    }
}

void DeskView::removeCards() {
    cardsOnDeskGO.clear();
    cards_.destroyChildren();
}

}  // namespace vantorra
