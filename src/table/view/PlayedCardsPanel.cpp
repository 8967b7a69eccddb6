#include "table/view/PlayedCardsPanel.h"

#include "account/ui/Buttons.h"
#include "account/ui/CardImage.h"
#include "table/view/TableGeometry.h"

namespace vantorra {
namespace {

constexpr Vec2 fixedSize{286, 620};
constexpr float margin = 10;
constexpr float openX = -fixedSize.x / 2 - margin;
constexpr float closedX = fixedSize.x / 2;
constexpr Seconds slideTime = 300ms;
constexpr float playedAlpha = 100.0f / 255;

/// Dimming alone is hard to see at a glance, least of all in red, so a played rank is also struck out.
constexpr auto strike = "Strike";
constexpr Vec2 strikeSize{46, 4};
constexpr float strikeTurn = -24;
constexpr Vec2 columnSize{58, 540};
constexpr float columnPitch = 65;
constexpr float firstRankY = 76;
constexpr float rankPitch = 36.5f;
constexpr std::array<const char*, rankCount> rankWords{"2", "3",  "4", "5", "6", "7", "8",
                                                       "9", "10", "J", "Q", "K", "A"};

void showPlayed(Node& rank, bool isPlayed) {
    rank.setAlpha(isPlayed ? playedAlpha : 1);
    rank.find(strike)->setActive(isPlayed);
}

}  // namespace

PlayedCardsPanel::PlayedCardsPanel(NodeSetup setup, Ui& ui, const TableGeometry& geometry) : Node(std::move(setup)) {
    setPlace({{closedX, geometry.topBarHeight + margin + fixedSize.y / 2}, fixedSize, Anchor::TopRight});
    BoxStyle frame = theme::dialogBox;
    frame.radius = 22;
    add<Box>("Frame", fillParent(), frame).setBlocksInput(true);
    add<Label>("Title", {{0, 34}, {fixedSize.x - 24, 36}, Anchor::Top}, ui, "table.playedCards",
               theme::sized(theme::titleText, 22));
    add<IconButton>("Close", {.at = {0, 40}, .anchor = Anchor::Bottom}, ui, IconKind::Round, "icons/chevron-right",
                    [this] { close(); });

    float x = 1.5f * columnPitch;
    for (const Suit suit : allSuits) addColumn(suit, std::exchange(x, x - columnPitch));
    setActive(false);
}

void PlayedCardsPanel::addColumn(Suit suit, float x) {
    auto& column = add<Box>("Column", {{x, -columnSize.y / 2 - 16}, columnSize, Anchor::Bottom},
                            BoxStyle{.fill = theme::paper, .radius = 12});
    column.add<Image>("Pip", {{0, 30}, {36, 36}, Anchor::Top}, AllCardsHolder::suitSprite(suit),
                      ImageStyle{.color = suitColor(suit), .fit = ImageFit::Contain});
    for (int rank = 0; rank < rankCount; ++rank) {
        const int cardID = Card(suit, static_cast<Rank>(rank)).cardID();
        const float y = firstRankY + rankPitch * static_cast<float>(rankCount - 1 - rank);
        auto& word = column.add<Text>("Played_" + std::to_string(cardID), {.at = {0, y}, .anchor = Anchor::Top},
                                      rankWords[static_cast<std::size_t>(rank)],
                                      TextStyle{.size = 28, .weight = Weight::ExtraBold, .color = suitColor(suit)});
        word.add<Box>(strike, {.size = strikeSize}, BoxStyle{.fill = theme::ink, .radius = fullyRound})
            .setRotation(strikeTurn);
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
    tweens_.restart("slide").append(moveXTo(*this, isOpen ? openX : closedX, slideTime)).then([this] {
        setActive(cardspressed);
    });
}

}  // namespace vantorra
