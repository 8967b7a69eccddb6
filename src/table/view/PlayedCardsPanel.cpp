#include "table/view/PlayedCardsPanel.h"

#include "account/ui/Buttons.h"
#include "account/ui/CardImage.h"
#include "table/view/TableGeometry.h"

namespace vantorra {
namespace {

/// It rises over the own hand, from below the own seat, so that every seat and every card of the trick stays in view.
constexpr Vec2 fixedSize{700, 330};
constexpr float belowOwnPicture = 66;
constexpr float offScreen = 20;
constexpr Seconds slideTime = 300ms;
constexpr float playedAlpha = 100.0f / 255;
constexpr float headY = 36;

/// Dimming alone is hard to see at a glance, least of all in red, so a played rank is also struck out.
constexpr auto strike = "Strike";
constexpr Vec2 strikeSize{46, 4};
constexpr float strikeTurn = -24;
/// One row a suit, the highest rank first, as a hand is read.
constexpr Vec2 rowSize{660, 54};
constexpr float firstRowY = 99;
constexpr float rowPitch = 60;
constexpr Vec2 pipPlace{34, 0};
constexpr float firstRankX = 88;
constexpr float rankPitch = 44;
constexpr std::array<const char*, rankCount> rankWords{"2", "3",  "4", "5", "6", "7", "8",
                                                       "9", "10", "J", "Q", "K", "A"};

void showPlayed(Node& rank, bool isPlayed) {
    rank.setAlpha(isPlayed ? playedAlpha : 1);
    rank.find(strike)->setActive(isPlayed);
}

}  // namespace

PlayedCardsPanel::PlayedCardsPanel(NodeSetup setup, Ui& ui, const TableGeometry& geometry)
    : Node(std::move(setup)),
      openY_(geometry.pictures[Slot::Bottom].y + belowOwnPicture + fixedSize.y / 2),
      closedY_(geometry.canvas.bottom + offScreen + fixedSize.y / 2) {
    setPlace({{0, closedY_}, fixedSize});
    // The hand beside and below it is out of play while it is open: a tap there closes it.
    const Vec2 handArea{geometry.canvas.width(), geometry.canvas.bottom - (openY_ - fixedSize.y / 2)};
    add<Button>("Backdrop", {.at = {0, handArea.y / 2}, .size = handArea, .anchor = Anchor::Top}, [this] {
        close();
    }).setButtonFeedback(noFeedback);
    BoxStyle frame = theme::dialogBox;
    frame.radius = 22;
    add<Box>("Frame", fillParent(), frame).setBlocksInput(true);
    add<Label>("Title", {{0, headY}, {fixedSize.x - 2 * 2 * theme::touchSize, 36}, Anchor::Top}, ui,
               "table.playedCards", theme::sized(theme::titleText, 22));
    add<IconButton>("Close", {.at = {-theme::touchSize / 2 - 8, headY}, .anchor = Anchor::TopRight}, ui,
                    IconKind::Plain, "icons/chevron-down", [this] { close(); });

    // Spades at the top, in the order of the own hand.
    float y = firstRowY + rowPitch * (suitCount - 1);
    for (const Suit suit : allSuits) addRow(suit, std::exchange(y, y - rowPitch));
    setActive(false);
}

void PlayedCardsPanel::addRow(Suit suit, float y) {
    auto& row = add<Box>("Suit", {{0, y}, rowSize, Anchor::Top}, BoxStyle{.fill = theme::paper, .radius = 12});
    row.add<Image>("Pip", {pipPlace, {36, 36}, Anchor::Left}, AllCardsHolder::suitSprite(suit),
                   ImageStyle{.color = suitColor(suit), .fit = ImageFit::Contain});
    for (int rank = 0; rank < rankCount; ++rank) {
        const int cardID = Card(suit, static_cast<Rank>(rank)).cardID();
        const float x = firstRankX + rankPitch * static_cast<float>(rankCount - 1 - rank);
        auto& word = row.add<Text>("Played_" + std::to_string(cardID), {.at = {x, 0}, .anchor = Anchor::Left},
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
    tweens_.restart("slide").append(moveYTo(*this, isOpen ? openY_ : closedY_, slideTime)).then([this] {
        setActive(cardspressed);
    });
}

}  // namespace vantorra
