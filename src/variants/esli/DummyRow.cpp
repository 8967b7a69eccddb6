#include "variants/esli/DummyRow.h"

#include "account/ui/CardImage.h"
#include "account/ui/Theme.h"
#include "table/view/HandView.h"

namespace vantorra {
namespace {

constexpr float esCardWidth = 199;
constexpr float esCardLocalScale = 0.55f;
constexpr float lift = 10 / esCardLocalScale;
constexpr int spacing = 6;
constexpr float fixedHeight = 170;
constexpr float topMargin = 6;

constexpr Seconds flightTime = 700ms;
constexpr Seconds fadeInTime = 500ms;
constexpr Seconds cardAnimTimeOffset = 500ms;
constexpr Seconds halfTurnTime = 100ms;
constexpr Seconds fadeOutTime = 200ms;
constexpr Seconds backgroundTime = 250ms;

float middleY(const TableGeometry& geometry) {
    return DummyRow::bottom(geometry) - fixedHeight / 2;
}

/// The width of the background that is not accounted for by the cards.
float backgroundBase(std::size_t cards, bool isTablet) {
    if (cards >= 13) return isTablet ? 180 : 65;
    if (cards >= 10) return isTablet ? 180 : 40;
    if (cards >= 5) return isTablet ? 160 : 55;
    return isTablet ? 100 : 65;
}

}  // namespace

float DummyRow::bottom(const TableGeometry& geometry) {
    return geometry.canvas.top + geometry.topInset + topMargin + fixedHeight;
}

DummyRow::DummyRow(NodeSetup setup, const UserSettings& settings, const TableGeometry& geometry, const HandArc& arc)
    : Node(std::move(setup)),
      geometry_(geometry),
      arc_(arc),
      esCardsBG(add<Box>("esCardsBG", {{0, middleY(geometry)}, {0, fixedHeight}}, theme::seatPlateBox)),
      cards_(add<CardPicker>("playerCardsHandoutParent", {}, settings, CardPicker::Lifts{lift, lift})) {
    clear();
}

void DummyRow::AnimateEsliCards(const Hand& dummy, Done done) {
    createHandoutCardGameObjects(dummy, geometry_.playersTweenStartPositions[Slot::Top]);
    for (HeldCard* held : cards_.cards()) {
        held->image.showBack();
        held->setAlpha(0);
        tweens_.play(moveTo(*held, esCardsBG.position(), flightTime)).join(fadeTo(*held, 1, fadeInTime));
    }
    tasks_.start()
        .after(flightTime, [this] { SortUpperRowES(HandView::cardAnimTime, HandView::rowDelay); })
        .after(HandView::cardAnimTime + cardAnimTimeOffset, [this, done = std::move(done)] {
            EsliCardFlipAnimation();
            done();
        });
}

void DummyRow::show(const Hand& dummy) {
    createHandoutCardGameObjects(dummy, esCardsBG.position());
    SortUpperRowES(0s);
}

void DummyRow::removeCard(Card card) {
    HeldCard* held = cards_.findCard(card);
    if (!held) return;
    tweens_.play(fadeTo(*held, 0, fadeOutTime)).then([this, held] { OnCompleteDestroyCardOfEs(*held); });
}

void DummyRow::OnCompleteDestroyCardOfEs(HeldCard& held) {
    cards_.remove(held);
    SortUpperRowES(HandView::cardAnimTime);
}

void DummyRow::clear() {
    tasks_.stopAll();
    tweens_.killAll();
    cards_.clear();
    esCardsBG.setAlpha(0);
    esCardsBG.setSize({0, fixedHeight});
}

void DummyRow::createHandoutCardGameObjects(const Hand& dummy, Vec2 at) {
    clear();
    for (const Card card : dummy.cards()) {
        HeldCard& held = cards_.addCard(*dummy.slotOf(card), card);
        held.image.show(card, CardFace::Small);
        held.setScale(esCardLocalScale);
        held.setPosition(at);
    }
    tweens_.play(fadeTo(esCardsBG, 1, backgroundTime));
}

void DummyRow::SortUpperRowES(Seconds duration, Seconds delay) {
    const int count = static_cast<int>(cards_.cards().size());
    int index = 0;
    tweens_.kill("sort");
    for (HeldCard* held : cards_.cards()) {
        const float x = arc_.inRow(index++, count, spacing).at.x;
        if (duration == 0s)
            held->setPosition({x, held->position().y});
        else
            tweens_.sequence("sort").append(moveXTo(*held, x, duration).delay(delay));
    }
    tweens_.sequence("sort").append(resizeTo(esCardsBG, {backgroundWidth(), fixedHeight}, backgroundTime));
}

void DummyRow::EsliCardFlipAnimation() {
    int index = 0;
    for (HeldCard* held : cards_.cards()) {
        tweens_.play(scaleXTo(held->image, 0, halfTurnTime).delay(halfTurnTime * index++))
            .then([held] { held->image.show(held->card, CardFace::Small); })
            .append(scaleXTo(held->image, 1, halfTurnTime));
    }
}

float DummyRow::backgroundWidth() const {
    const std::size_t count = cards_.cards().size();
    if (count == 0) return 0;
    return backgroundBase(count, geometry_.isTablet) +
           static_cast<float>(count) * 0.5f * esCardWidth * esCardLocalScale;
}

}  // namespace vantorra
