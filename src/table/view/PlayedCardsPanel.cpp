#include "table/view/PlayedCardsPanel.h"

#include "account/ui/Buttons.h"
#include "account/ui/CardImage.h"
#include "table/view/TableGeometry.h"

namespace vantorra {
namespace {

constexpr Vec2 kSize{286, 620};
constexpr float kMargin = 10;
constexpr float kOpenX = -kSize.x / 2 - kMargin;
constexpr float kClosedX = kSize.x / 2;
constexpr Seconds kSlideTime = 300ms;
constexpr float kPlayedAlpha = 100.0f / 255;

/// Dimming alone is hard to see at a glance, least of all in red, so a played rank is also struck out.
constexpr auto kStrike = "Strike";
constexpr Vec2 kStrikeSize{46, 4};
constexpr float kStrikeTurn = -24;
constexpr Vec2 kColumnSize{58, 540};
constexpr float kColumnPitch = 65;
constexpr float kFirstRankY = 76;
constexpr float kRankPitch = 36.5f;
constexpr std::array<const char*, kRankCount> kRankWords{"2", "3",  "4", "5", "6", "7", "8",
                                                         "9", "10", "J", "Q", "K", "A"};

void showPlayed(Node& rank, bool isPlayed) {
    rank.setAlpha(isPlayed ? kPlayedAlpha : 1);
    rank.find(kStrike)->setActive(isPlayed);
}

}  // namespace

PlayedCardsPanel::PlayedCardsPanel(NodeSetup setup, Ui& ui, const TableGeometry& geometry) : Node(std::move(setup)) {
    setPlace({{kClosedX, geometry.topBarHeight + kMargin + kSize.y / 2}, kSize, Anchor::TopRight});
    BoxStyle frame = theme::dialogBox;
    frame.radius = 22;
    add<Box>("Frame", fillParent(), frame).setBlocksInput(true);
    add<Label>("Title", {{0, 34}, {kSize.x - 24, 36}, Anchor::Top}, ui, "table.playedCards",
               theme::sized(theme::titleText, 22));
    add<IconButton>("Close", {.at = {0, 40}, .anchor = Anchor::Bottom}, ui, IconKind::Round, "icons/chevron-right",
                    [this] { close(); });

    float x = 1.5f * kColumnPitch;
    for (const Suit suit : kSuits) addColumn(suit, std::exchange(x, x - kColumnPitch));
    setActive(false);
}

void PlayedCardsPanel::addColumn(Suit suit, float x) {
    auto& column = add<Box>("Column", {{x, -kColumnSize.y / 2 - 16}, kColumnSize, Anchor::Bottom},
                            BoxStyle{.fill = theme::paper, .radius = 12});
    column.add<Image>("Pip", {{0, 30}, {36, 36}, Anchor::Top}, AllCardsHolder::suitSprite(suit),
                      ImageStyle{.color = suitColor(suit), .fit = ImageFit::Contain});
    for (int rank = 0; rank < kRankCount; ++rank) {
        const int cardID = Card(suit, static_cast<Rank>(rank)).cardID();
        const float y = kFirstRankY + kRankPitch * static_cast<float>(kRankCount - 1 - rank);
        auto& word = column.add<Text>("Played_" + std::to_string(cardID), {.at = {0, y}, .anchor = Anchor::Top},
                                      kRankWords[static_cast<std::size_t>(rank)],
                                      TextStyle{.size = 28, .weight = Weight::ExtraBold, .color = suitColor(suit)});
        word.add<Box>(kStrike, {.size = kStrikeSize}, BoxStyle{.fill = theme::ink, .radius = fullyRound})
            .setRotation(kStrikeTurn);
        showPlayed(word, false);
        ranks_[static_cast<std::size_t>(cardID)] = &word;
    }
}

void PlayedCardsPanel::AddCardToOpenedCards(Card card) {
    showPlayed(*ranks_[static_cast<std::size_t>(card.cardID())], true);
}

void PlayedCardsPanel::clear() {
    for (Node* rank : ranks_) showPlayed(*rank, false);
}

void PlayedCardsPanel::slide(bool isOpen) {
    if (std::exchange(cardspressed, isOpen) == isOpen) return;
    setActive(true);
    tweens_.restart("slide").append(moveXTo(*this, isOpen ? kOpenX : kClosedX, kSlideTime)).then([this] {
        setActive(cardspressed);
    });
}

}  // namespace vantorra
