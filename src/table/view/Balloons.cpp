#include "table/view/Balloons.h"

#include "account/ui/Effects.h"
#include "table/view/TableGeometry.h"

namespace vantorra {
namespace {

constexpr auto bidTag = "IhaleKozBalloon";
constexpr Seconds bidTime = 1500ms;
constexpr Seconds fadeInTime = 1s;

constexpr Vec2 tailSize{28, 18};
constexpr Vec2 padding{44, 26};
constexpr Vec2 mostTextSize{250, 120};
constexpr float leastWidth = 92;
constexpr Vec2 shadowSpread{28, 28};
constexpr BoxStyle shadowStyle{.fill = theme::black.withAlpha(0.55f), .radius = 34, .blur = 18};
constexpr TextStyle wordStyle{.size = 30, .weight = Weight::ExtraBold, .color = theme::ink, .wrap = true};

/// From the tip of the tail, which points at the seat, towards the middle of the table.
constexpr PerSlot<Vec2> inwardDirections{{Vec2{0, -1}, {-1, 0}, {0, 1}, {1, 0}}};
constexpr PerSlot<float> tailTurns{{0, -90, 180, 90}};

/// Its position is the tip of its tail. The words are upright whichever way that points.
class Balloon : public Bomb {
public:
    Balloon(NodeSetup setup, Ui& ui, Slot slot, Caption words, Seconds destroyTime)
        : Bomb(std::move(setup), destroyTime) {
        Node& look = add("Look");
        const Vec2 inwards = inwardDirections[slot];
        // It may lie over the cards, which are of the same colour.
        auto& shadow = look.add<Box>("Shadow", {}, shadowStyle);
        look.add<Image>("Tail", {inwards * (tailSize.y / 2), tailSize}, "table/balloon-tail",
                        ImageStyle{.color = theme::paper})
            .setRotation(tailTurns[slot]);

        auto& body = look.add<Box>("Body", {}, BoxStyle{.fill = theme::paper, .radius = 20});
        const auto& label = body.add<Label>("Words", {.size = mostTextSize}, ui, std::move(words), wordStyle);
        const Vec2 size{std::max(label.textSize().x + padding.x, leastWidth), label.textSize().y + padding.y};
        body.setPlace({inwards * (size / 2) + inwards * (tailSize.y - 1), size});
        shadow.setPlace({body.position(), size + shadowSpread});

        look.setAlpha(0);
        fadeIn_.play(fadeTo(look, 1, fadeInTime).ease(Ease::OutCubic));
    }

private:
    Tweens fadeIn_{*this};
};

}  // namespace

const char* suitTextKey(Suit suit) {
    constexpr std::array<const char*, suitCount> keys{"KARO", "SİNEK", "KUPA", "MAÇA"};
    return keys[static_cast<std::size_t>(suit)];
}

Balloons::Balloons(NodeSetup setup, Ui& ui, const TableGeometry& geometry)
    : Node(std::move(setup)), ui_(ui), geometry_(geometry) {}

void Balloons::showBid(Slot slot, int bid) {
    announce(slot, verbatim(std::to_string(bid)));
}

void Balloons::showPass(Slot slot) {
    announce(slot, "PAS");
}

void Balloons::showTrump(Slot slot, Trump trump) {
    announce(slot, trump == Trump::None ? Caption{} : suitTextKey(suitOf(trump)));
}

Node& Balloons::say(Slot slot, Caption words, Seconds destroyTime) {
    if (latest_[slot]) latest_[slot]->destroy();
    Node& balloon =
        add<Balloon>("Balloon_" + std::to_string(indexOf(slot)), {.at = geometry_.IhaleKozBalloonPositions[slot]}, ui_,
                     slot, std::move(words), destroyTime);
    latest_[slot] = balloon;
    return balloon;
}

void Balloons::addBareCopy() {
    add("BareBalloon").destroyAfter(bidTime);
}

void Balloons::removeOne() {
    if (const auto balloons = findTagged(bidTag); !balloons.empty()) balloons.front()->destroy();
}

void Balloons::announce(Slot slot, Caption words) {
    say(slot, std::move(words), bidTime).setTag(bidTag);
}

}  // namespace vantorra
