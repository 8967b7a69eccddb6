#include "variants/esli/DummyRow.h"

#include <algorithm>
#include <optional>
#include <ranges>
#include <vector>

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
/// A card to be played gets a strip this wide to tap, a little over the touch size; the others give up room for it
/// down to a strip that still shows their index.
constexpr float playableStrip = theme::touchSize + 4;
constexpr float leastStrip = 34;
constexpr float sideMargin = 10;
constexpr float cardHeight = theme::cardSize.y * esCardLocalScale;
/// The room the background leaves above and below a card.
constexpr float cardEdge = (fixedHeight - cardHeight) / 2;
/// Where the cards to be played cannot all have a touch-wide strip side by side, the row lies in two: the first half
/// behind and higher, the rest in front of it, each card of the back row showing a touch-tall band above the front
/// one. The back row rises as far as a first tap can still lift its cards on the screen.
constexpr float backRowRise = topMargin + cardEdge - lift * esCardLocalScale - 1;
constexpr float frontRowBelowBack = playableStrip;
/// How far the front row lies below the one.
constexpr float frontRowDrop = frontRowBelowBack - backRowRise;
/// How far two rows reach below the one: the background keeps as narrow an edge under the front row as over the back
/// one, so that what lies under the row, the partner's seat among it, makes way no further than it must.
constexpr float twoRowsDepth = frontRowDrop - backRowRise;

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

/// The middles of the cards from left to right, and whether each card to be played has a touch-wide strip.
struct Spread {
    std::vector<float> xs;
    bool fits = true;
};

/// Each card lies over the one before and leaves it a strip, `even` wide unless it is to be played; the last shows
/// whole. A `raised` card, which the next tap plays, has a touch-wide strip even where the others cannot.
Spread spreadRow(const std::vector<bool>& isPlayable, std::optional<std::size_t> raised, float even, float cardWidth,
                 float widest) {
    const auto count = static_cast<float>(isPlayable.size());
    if (isPlayable.empty()) return {};
    const float playable = static_cast<float>(std::count(isPlayable.begin(), isPlayable.end() - 1, true));
    const float others = count - 1 - playable;
    const float wide = std::max(even, playableStrip);
    // What the others keep once the playable ones have theirs, never more than an even row gives.
    const float room = widest - cardWidth - playable * wide;
    const float narrow = others == 0 ? even : std::clamp(room / others, leastStrip, even);
    // Where even that does not hold them all, the playable ones share what is left.
    const float shared = playable == 0 ? wide : std::min(wide, (widest - cardWidth - others * narrow) / playable);
    std::vector<float> strips;
    for (const bool each : isPlayable) strips.push_back(each ? std::max(shared, even) : narrow);
    if (raised && *raised + 1 < strips.size() && strips[*raised] < wide && playable > 1) {
        const float given = (wide - strips[*raised]) / (playable - 1);
        for (std::size_t i = 0; i + 1 < strips.size(); ++i)
            if (isPlayable[i]) strips[i] -= given;
        strips[*raised] = wide;
    }
    std::vector<float> xs;
    float x = 0;
    for (const float strip : strips) {
        xs.push_back(x);
        x += strip;
    }
    const float middle = (xs.back() + xs.front()) / 2;
    for (float& each : xs) each -= middle;
    return {xs, std::max(shared, even) >= theme::touchSize};
}

/// Where each card goes from the row's middle, as one row or as two.
struct Layout {
    std::vector<Vec2> offsets;
    bool inTwoRows = false;
};

Layout layOut(const std::vector<bool>& isPlayable, std::optional<std::size_t> raised, float even, float widest) {
    constexpr float cardWidth = theme::cardSize.x * esCardLocalScale;
    Layout layout;
    if (const Spread one = spreadRow(isPlayable, raised, even, cardWidth, widest); one.fits) {
        for (const float x : one.xs) layout.offsets.push_back({x, 0});
        return layout;
    }
    layout.inTwoRows = true;
    const std::size_t back = (isPlayable.size() + 1) / 2;
    const auto half = [&](std::size_t from, std::size_t to, float y) {
        std::optional<std::size_t> raisedHere;
        if (raised && *raised >= from && *raised < to) raisedHere = *raised - from;
        const std::vector<bool> part(isPlayable.begin() + static_cast<std::ptrdiff_t>(from),
                                     isPlayable.begin() + static_cast<std::ptrdiff_t>(to));
        for (const float x : spreadRow(part, raisedHere, even, cardWidth, widest).xs) layout.offsets.push_back({x, y});
    };
    half(0, back, -backRowRise);
    half(back, isPlayable.size(), frontRowDrop);
    return layout;
}

}  // namespace

float DummyRow::bottom(const TableGeometry& geometry) {
    return geometry.canvas.top + geometry.topInset + topMargin + fixedHeight;
}

std::optional<float> DummyRow::frontRowY() const {
    if (depth_ == 0) return std::nullopt;
    return middleY(geometry_) + frontRowDrop;
}

DummyRow::DummyRow(NodeSetup setup, const UserSettings& settings, const TableGeometry& geometry, const HandArc& arc)
    : Node(std::move(setup)),
      geometry_(geometry),
      arc_(arc),
      esCardsBG(add<Box>("esCardsBG", {{0, middleY(geometry)}, {0, fixedHeight}}, theme::seatPlateBox)),
      cards_(add<CardPicker>("playerCardsHandoutParent", {}, settings, CardPicker::Lifts{lift, lift})) {
    cards_.reportRaises([this](const HeldCard& held) {
        raised_ = held.card;
        SortUpperRowES(HandView::cardAnimTime);
    });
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
    playable_ = {};
    raised_ = {};
    depth_ = 0;
    cards_.setIgnoresInput(true);
    tasks_.stopAll();
    tweens_.killAll();
    cards_.clear();
    esCardsBG.setAlpha(0);
    esCardsBG.setSize({0, fixedHeight});
    esCardsBG.setPosition({0, middleY(geometry_)});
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

void DummyRow::spread(CardSet playable) {
    // Out of turn its narrow strips are no targets: a tap there goes to nothing.
    cards_.setIgnoresInput(playable.empty());
    if (std::exchange(playable_, playable) == playable) return;
    raised_ = {};
    SortUpperRowES(HandView::cardAnimTime);
}

void DummyRow::SortUpperRowES(Seconds duration, Seconds delay) {
    const std::vector<HeldCard*>& cards = cards_.cards();
    const int count = static_cast<int>(cards.size());
    std::vector<bool> isPlayable;
    std::optional<std::size_t> raised;
    for (const HeldCard* held : cards) {
        if (held->card == raised_) raised = isPlayable.size();
        isPlayable.push_back(playable_.contains(held->card));
    }
    const float even = count > 1 ? arc_.inRow(1, count, spacing).at.x - arc_.inRow(0, count, spacing).at.x : 0;
    const float widest = geometry_.canvas.width() - 2 * sideMargin;
    const Layout layout = layOut(isPlayable, raised, even, widest);
    depth_ = layout.inTwoRows ? twoRowsDepth : 0;
    tweens_.kill("sort");
    const Vec2 middle{arc_.inRow(0, 1, spacing).at.x, middleY(geometry_)};
    for (std::size_t index = 0; index < cards.size(); ++index) {
        HeldCard& held = *cards[index];
        const Vec2 at = middle + layout.offsets[index];
        if (duration == 0s)
            held.setPosition(at);
        else
            tweens_.sequence("sort").append(moveTo(held, at, duration).delay(delay));
    }
    tweens_.sequence("sort")
        .append(resizeTo(esCardsBG, {backgroundWidth(layout.offsets), fixedHeight + depth_}, backgroundTime))
        .join(moveYTo(esCardsBG, middleY(geometry_) + depth_ / 2, backgroundTime));
}

void DummyRow::EsliCardFlipAnimation() {
    int index = 0;
    for (HeldCard* held : cards_.cards()) {
        tweens_.play(scaleXTo(held->image, 0, halfTurnTime).delay(halfTurnTime * index++))
            .then([held] { held->image.show(held->card, CardFace::Small); })
            .append(scaleXTo(held->image, 1, halfTurnTime));
    }
}

float DummyRow::backgroundWidth(const std::vector<Vec2>& offsets) const {
    const std::size_t count = cards_.cards().size();
    if (count == 0) return 0;
    const float even =
        backgroundBase(count, geometry_.isTablet) + static_cast<float>(count) * 0.5f * esCardWidth * esCardLocalScale;
    // A row spread for the cards to be played may be wider than the usual background.
    const auto [left, right] = std::ranges::minmax(offsets | std::views::transform(&Vec2::x));
    const float spread = right - left + theme::cardSize.x * esCardLocalScale + 2 * sideMargin;
    return std::min(std::max(even, spread), geometry_.canvas.width());
}

}  // namespace vantorra
