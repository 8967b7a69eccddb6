#include "table/view/Balloons.h"

#include <algorithm>
#include <span>

#include "account/ui/Effects.h"
#include "table/view/BalloonPlacement.h"
#include "table/view/TableGeometry.h"

namespace vantorra {
namespace {

constexpr auto bidTag = "IhaleKozBalloon";
constexpr Seconds bidTime = 1500ms;
constexpr Seconds fadeInTime = 1s;
/// How often what is read on the table is looked at while a chat balloon stands: a notice that comes under one is
/// left for less than half its fade.
constexpr Seconds readCheckPeriod = 100ms;
constexpr auto readCheckTask = "read";

constexpr Vec2 tailSize{28, 18};
constexpr Vec2 padding{44, 26};
constexpr Vec2 mostTextSize{250, 120};
constexpr float leastWidth = 92;
constexpr Vec2 shadowSpread{28, 28};
constexpr BoxStyle shadowStyle{.fill = theme::black.withAlpha(0.55f), .radius = 34, .blur = 18};
constexpr TextStyle wordStyle{.size = 30, .weight = Weight::ExtraBold, .color = theme::ink, .wrap = true};

/// From the tip of the tail, which points at the seat, towards the middle of the table.
constexpr PerSlot<Vec2> inwardDirections{{Vec2{0, -1}, {-1, 0}, {0, 1}, {1, 0}}};
/// A chat balloon sets its words narrower and taller, then smaller, down to the last of these boxes, to find room
/// beside its seat.
constexpr std::array<Vec2, 8> chatTextBoxes{mostTextSize,   Vec2{200, mostTextSize.y}, Vec2{150, 160}, Vec2{130, 170},
                                            Vec2{116, 150}, Vec2{mostTextSize.x, 66},  Vec2{200, 66},  Vec2{150, 62}};

/// The tail's image points down, at a seat below the body.
float tailTurn(Vec2 outwards) {
    if (outwards.x < 0) return -90;
    if (outwards.x > 0) return 90;
    return outwards.y > 0 ? 180 : 0;
}

/// How many of `read` the balloon's body covers.
std::size_t coveredBy(const Node& balloon, std::span<const Rect> read) {
    const Rect body = balloon.find("Look/Body")->worldRect();
    return static_cast<std::size_t>(std::ranges::count_if(read, [&](const Rect& rect) { return body.overlaps(rect); }));
}

/// Its position is the tip of its tail. The words are upright whichever way that points.
class Balloon : public Bomb {
public:
    Balloon(NodeSetup setup, Ui& ui, Slot slot, Caption words, Seconds destroyTime)
        : Bomb(std::move(setup), destroyTime),
          look_(add("Look")),
          // It may lie over the cards, which are of the same colour.
          shadow_(look_.add<Box>("Shadow", {}, shadowStyle)),
          tail_(look_.add<Image>("Tail", {.size = tailSize}, "table/balloon-tail", ImageStyle{.color = theme::paper})),
          body_(look_.add<Box>("Body", {}, BoxStyle{.fill = theme::paper, .radius = 20})),
          words_(body_.add<Label>("Words", {.size = mostTextSize}, ui, std::move(words), wordStyle)) {
        aim(inwardDirections[slot], 0);
        look_.setAlpha(0);
        fadeIn_.play(fadeTo(look_, 1, fadeInTime).ease(Ease::OutCubic));
    }

    Vec2 bodySize() const {
        return {std::max(words_.textSize().x + padding.x, leastWidth), words_.textSize().y + padding.y};
    }

    void setTextBox(Vec2 size) { words_.setSize(size); }
    bool cutsWords() const { return words_.overflows(); }

    /// The body on the `outwards` side of the tip, moved `shift` along that side.
    void aim(Vec2 outwards, float shift) {
        const Vec2 size = bodySize();
        tail_.setPosition(outwards * (tailSize.y / 2));
        tail_.setRotation(tailTurn(outwards));
        body_.setPlace({balloonBody({{}, outwards, shift}, size, tailSize.y - 1).centre(), size});
        shadow_.setPlace({body_.position(), size + shadowSpread});
    }

private:
    Node& look_;
    Box& shadow_;
    Image& tail_;
    Box& body_;
    Label& words_;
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

Node& Balloons::chat(Slot slot, Caption words, Seconds destroyTime) {
    Node& balloon = say(slot, std::move(words), destroyTime);
    PerSlot<bool> everybody;
    std::ranges::fill(everybody, true);
    // Where the new one would cover what is read, those that stand make room for it if they can.
    if (!leavesReadInSight(placeChat(balloon, slot, everybody))) placeChatsAnew();
    if (roomForChat && !tasks_.isRunning(readCheckTask))
        tasks_.restart(readCheckTask).every(readCheckPeriod, [this] { keepWhatIsReadInSight(); });
    return balloon;
}

void Balloons::keepWhatIsReadInSight() {
    bool isAnyStanding = false;
    bool coversMore = false;
    for (const Slot slot : slots) {
        const Node* balloon = latest_[slot].get();
        if (!balloon || balloon->tag() == bidTag) continue;
        isAnyStanding = true;
        // Only a change in what is read counts, not an arrow's bob beside a balloon.
        const std::vector<Rect> read = roomForChat(slot).read;
        if (read.size() == placedAmong_[slot].read) continue;
        const Among now{read.size(), coveredBy(*balloon, read)};
        coversMore = coversMore || now.covered > placedAmong_[slot].covered;
        placedAmong_[slot] = now;
    }
    if (!isAnyStanding) return tasks_.stop(readCheckTask);
    if (coversMore) placeChatsAnew();
}

bool Balloons::leavesReadInSight(const Coverage& covered) {
    return covered[0] == 0 && covered[1] == 0;
}

void Balloons::placeChatsAnew() {
    // All afresh, each seat going first in turn, so that one left where it stood does not push the others out of
    // their places: the first turn that leaves all that is read in sight, else the one that covers the least.
    std::optional<std::pair<std::size_t, Coverage>> best;
    for (std::size_t first = 0; first < slots.size(); ++first) {
        const Coverage covered = placeChatsInTurn(first);
        if (leavesReadInSight(covered)) return;
        if (!best || covered < best->second) best.emplace(first, covered);
    }
    if (best->first + 1 < slots.size()) placeChatsInTurn(best->first);
}

Balloons::Coverage Balloons::placeChatsInTurn(std::size_t first) {
    // The bid balloons stand where they are.
    PerSlot<bool> placed;
    for (const Slot slot : slots) placed[slot] = latest_[slot] && latest_[slot]->tag() == bidTag;
    Coverage total{};
    for (std::size_t turn = 0; turn < slots.size(); ++turn) {
        const Slot slot = slots[(first + turn) % slots.size()];
        if (Node* balloon = latest_[slot].get(); balloon && !placed[slot]) {
            const Coverage covered = placeChat(*balloon, slot, placed);
            std::ranges::transform(total, covered, total.begin(), std::plus{});
        }
        placed[slot] = true;
    }
    return total;
}

Balloons::Coverage Balloons::placeChat(Node& balloon, Slot slot, const PerSlot<bool>& others) {
    if (roomForChat) {
        BalloonRoom room = roomForChat(slot);
        const std::size_t tableRead = room.read.size();
        const auto among = [&] {
            placedAmong_[slot] = {tableRead, coveredBy(balloon, std::span(room.read).first(tableRead))};
        };
        // What the other seats say is read as well.
        for (const Slot other : slots)
            if (const Node* said = latest_[other].get(); said && said != &balloon && others[other])
                if (const Node* body = said->find("Look/Body")) room.read.push_back(body->worldRect());
        // Words cut short are worse than anything covered.
        for (const bool mayCut : {false, true})
            if (const auto covered = placeBeside(balloon, slot, room, mayCut)) {
                among();
                return {mayCut ? 1.0f : 0.0f, covered->front(), covered->back()};
            }
        placeWhereABidStands(balloon, slot);
        among();
        return {2, 0, 0};
    }
    placeWhereABidStands(balloon, slot);
    return {2, 0, 0};
}

void Balloons::placeWhereABidStands(Node& balloon, Slot slot) {
    auto& fallback = static_cast<Balloon&>(balloon);
    fallback.setTextBox(mostTextSize);
    fallback.setPosition(geometry_.IhaleKozBalloonPositions[slot]);
    fallback.aim(inwardDirections[slot], 0);
}

std::optional<std::vector<float>> Balloons::placeBeside(Node& node, Slot slot, const BalloonRoom& room, bool mayCut) {
    auto& balloon = static_cast<Balloon&>(node);
    Rect screen = geometry_.canvas;
    screen.top += geometry_.topBarHeight;
    // A notice covered is worse than a button covered, which is worse than words set small.
    const std::array groups{room.read, room.controls};
    std::optional<std::pair<Vec2, BalloonPlace>> best;
    for (const Vec2 box : chatTextBoxes) {
        balloon.setTextBox(box);
        if (!mayCut && balloon.cutsWords()) continue;
        auto place = placeBesideSeat(slot, room.seat, room.picture, balloon.bodySize(), tailSize.y - 1, groups, screen);
        if (!place) continue;
        const bool isClear = place->isClear;
        if (isClear || !best || std::ranges::lexicographical_compare(place->covered, best->second.covered))
            best.emplace(box, std::move(*place));
        if (isClear) break;
    }
    if (!best) return std::nullopt;
    balloon.setTextBox(best->first);
    balloon.setPosition(best->second.aim.tip);
    balloon.aim(best->second.aim.outwards, best->second.aim.shift);
    return std::move(best->second.covered);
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
