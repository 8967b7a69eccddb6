/*
 * Shows the exchange on the table, for the player's own hand or for another seat. CallCardFlip
 * turns the given-up cards over as separate images, slides them to the pile while the rest leaves
 * at the bottom, and then brings in the new hand. BotChangeCards sends the middle cards to the
 * declarer's seat and lets the same nodes return as the pile. In both, a chain of tasks sets the
 * pace and ends in done while tweens run beside it, so waits and tween times have to match. clear
 * stops both kinds, and a done still pending is then not called.
 */
#include "variants/gommeli/ExchangeView.h"

#include "account/ui/CardImage.h"
#include "account/ui/Theme.h"
#include "table/view/UIManagerIhaleliIhalesizEsli.h"
#include "variants/gommeli/ExchangePanel.h"

namespace vantorra {
namespace {

constexpr float pileScale = 0.7f;
constexpr float pileTurn = -90;
constexpr float pileStep = 10;
constexpr float pileBelowTopSeat = 44;
constexpr float takenScale = 0.3f;
constexpr BoxStyle markBox{.radius = 16, .border = theme::orange, .borderWidth = 6};
/// Above the card's index, on its upper edge, where the next card in the row leaves it in view.
constexpr float tagSize = 44;
constexpr Vec2 tagFromCorner{40, -12};
constexpr BoxStyle tagBox{.fill = theme::orange, .radius = fullyRound, .border = theme::ink, .borderWidth = 2};

constexpr Seconds edgeOnTime = 100ms;
constexpr Seconds flipDelay = 110ms;
constexpr Seconds flatAgainTime = 75ms;
constexpr Seconds faceDownTime = 500ms;
constexpr Seconds slideTime = 500ms;
constexpr Seconds shrinkTime = 400ms;
constexpr Seconds growTime = 250ms;
constexpr Seconds otherChoosesTime = 1s;
constexpr Seconds fadeOutTime = 250ms;

std::string discardName(int number) {
    return "DiscardedCard_" + std::to_string(number);
}

}  // namespace

ExchangeView::ExchangeView(UIManagerIhaleliIhalesizEsli& ui)
    : ui_(ui),
      root_(ui.variantLayer().add("Exchange", fillParent())),
      panel_(root_.add<ExchangePanel>("gommeliChangeCardsPanel", fillParent(), ui.kit(), ui.hand(), ui.geometry())),
      gommeliDiscardedCardsHolder(root_.add("gommeliDiscardedCardsHolder")),
      tweens_(root_),
      tasks_(root_) {}

ExchangeView::~ExchangeView() {
    // The node belongs to the variant layer, not to this object, and would stay on the table if it
    // were not destroyed here. The panel and the pile go with it.
    root_.destroy();
}

void ExchangeView::open(std::function<void()> onChange) {
    panel_.open(std::move(onChange));
}

std::vector<int> ExchangeView::chosenSlots() const {
    return panel_.chosenSlots();
}

void ExchangeView::close() {
    panel_.ResetGommeliUIElements();
}

void ExchangeView::CallCardFlip(const std::array<int, 4>& slots, const Hand& newHand, CardSet newCards, Done done) {
    close();
    for (const int slot : slots) {
        HeldCard* held = ui_.hand().cardAt(slot);
        if (!held) continue;
        // Copied before remove takes the held card out of the hand: the arguments of the call
        // below may be evaluated in any order.
        const Card card = held->card;
        cardFlip(addCardImage(gommeliDiscardedCardsHolder, discardName(slot), card, ui_.hand().remove(*held)));
    }
    // The slide starts after 110 + 75 + 500 = 685 ms. The flip fills the first 185, and the backs
    // stay in view for the other 500. The new hand is captured by value, because the steps run
    // after this call has returned.
    tasks_.start()
        .after(flipDelay + flatAgainTime + faceDownTime, [this] { SlideNewCardsToBottom(); })
        .after(slideTime, [this, newHand, newCards, done = std::move(done)] {
            OnCompleteSlideNewCardsToBottom(newHand, newCards);
            done();
        });
}

void ExchangeView::BotChangeCards(Slot declarer, Done done) {
    const Vec2 seat = ui_.geometry().playersTweenStartPositions[declarer];
    for (Node* card : ui_.deal().extraAnimationCards())
        tweens_.play(moveTo(*card, seat, slideTime))
            .join(scaleTo(*card, takenScale, shrinkTime))
            .join(fadeTo(*card, 0, slideTime));
    // The cards have faded out after 500 ms and stay unseen for another 500 before they come back
    // as the pile.
    tasks_.start()
        .after(otherChoosesTime,
               [this] {
                   std::size_t height = 0;
                   for (Node* card : ui_.deal().extraAnimationCards()) slideToPile(*card, height++);
               })
        .after(slideTime, std::move(done));
}

void ExchangeView::DestroyCardMarks() {
    // A mark is a child of its card's image and may be gone along with it, so the handle is
    // checked first. The list is emptied at once, and a second call finds nothing to fade.
    for (const Handle<Node>& mark : std::exchange(marks_, {}))
        if (mark) tweens_.play(fadeTo(*mark, 0, fadeOutTime)).then([mark] { mark->destroy(); });
}

void ExchangeView::placeMiddleCards() {
    ui_.deal().placeMiddleCards();
}

void ExchangeView::placeDiscards() {
    // Clears the old pile first, so that a repeated call does not stack a second one on it.
    gommeliDiscardedCardsHolder.destroyChildren();
    for (std::size_t height = 0; height < DealAnimation::middleCards; ++height)
        addCardImage(gommeliDiscardedCardsHolder, discardName(static_cast<int>(height)), {},
                     {flippedCardsLastPos(height), pileTurn, pileScale});
}

void ExchangeView::finishDeal() {
    for (Node* card : gommeliDiscardedCardsHolder.children())
        tweens_.play(fadeTo(*card, 0, fadeOutTime)).then([card] { card->destroy(); });
    // After BotChangeCards the pile consists of the middle cards' own nodes, not of the holder's
    // children, so both groups have to fade.
    for (Node* card : ui_.deal().extraAnimationCards()) tweens_.play(fadeTo(*card, 0, fadeOutTime));
}

void ExchangeView::clear() {
    // Waiting steps and tweens refer to the nodes destroyed below, so they are stopped first.
    tasks_.stopAll();
    tweens_.killAll();
    panel_.clear();
    marks_.clear();
    gommeliDiscardedCardsHolder.destroyChildren();
}

void ExchangeView::cardFlip(CardImage& card) {
    // The width reaches zero after 100 ms and stays there for 110 - 100 = 10 more, so the change
    // to the back is not seen. flipDelay must not be less than edgeOnTime.
    tweens_.play(scaleXTo(card, 0, edgeOnTime))
        .wait(flipDelay - edgeOnTime)
        .then([&card] { card.showBack(); })
        .append(scaleXTo(card, pileScale, flatAgainTime))
        .join(scaleYTo(card, pileScale, flatAgainTime));
}

void ExchangeView::SlideNewCardsToBottom() {
    const Vec2 belowScreen = ui_.geometry().playersTweenStartPositions[Slot::Bottom];
    std::size_t height = 0;
    for (Node* card : gommeliDiscardedCardsHolder.children()) slideToPile(*card, height++);
    for (Node* card : ui_.deal().extraAnimationCards())
        tweens_.play(moveTo(*card, belowScreen, slideTime)).join(scaleTo(*card, 1, growTime));
    // The cards that were kept leave too, so that the old hand is replaced by the new one out of
    // sight.
    for (HeldCard* held : ui_.hand().cards()) tweens_.play(moveTo(*held, belowScreen, slideTime));
}

void ExchangeView::OnCompleteSlideNewCardsToBottom(const Hand& newHand, CardSet newCards) {
    for (Node* card : ui_.deal().extraAnimationCards()) card->setActive(false);
    // Comes before the marks, which are attached to the images of the hand now on show.
    ui_.hand().showPlayerCard(newHand, true);
    for (HeldCard* held : ui_.hand().cards())
        if (newCards.contains(held->card)) marks_.emplace_back(addMark(held->image));
}

Node& ExchangeView::addMark(Node& card) {
    auto& mark = card.add<Box>("Mark", fillParent(), markBox);
    const Vec2 corner = card.size() / -2;
    // The tag's middle is 40 to the right of the card's left edge and 12 above its upper one. At a
    // size of 44 it reaches 34 above that edge and 10 below.
    auto& tag = mark.add<Box>("NewTag", {.at = corner + tagFromCorner, .size = {tagSize, tagSize}}, tagBox);
    tag.add<Image>("Star", fillParent(9), "icons/star", ImageStyle{.color = theme::ink, .fit = ImageFit::Contain});
    return mark;
}

// The fade to 1 is for the cards that BotChangeCards has made transparent; flipped cards are
// opaque already.
void ExchangeView::slideToPile(Node& card, std::size_t height) {
    tweens_.play(moveTo(card, flippedCardsLastPos(height), slideTime))
        .join(rotateTo(card, pileTurn, slideTime))
        .join(fadeTo(card, 1, slideTime))
        .join(scaleTo(card, pileScale, shrinkTime));
}

Vec2 ExchangeView::flippedCardsLastPos(std::size_t height) const {
    // Heights 0, 1, 2 and 3 lie 44, 34, 24 and 14 below the top seat's picture.
    return ui_.geometry().pictures[Slot::Top] + Vec2{0, pileBelowTopSeat - pileStep * static_cast<float>(height)};
}

}  // namespace vantorra
