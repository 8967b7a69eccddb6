/*
 * Puts the dummy's open cards on the screen and moves what has to make way for them. An offer
 * spreads the row for the legal cards; if that takes two rows, the partner's seat and the trump
 * sink by the row's extra depth, and they rise again once a card is chosen or the offer is
 * withdrawn. Clearing resets the row, the column, the hints and the line together.
 */
#include "variants/esli/OpenHandView.h"

#include "table/view/HandView.h"
#include "table/view/SeatView.h"
#include "table/view/UIManagerIhaleliIhalesizEsli.h"
#include "variants/esli/DummyColumn.h"
#include "variants/esli/DummyRow.h"
#include "variants/esli/PartnerHints.h"
#include "variants/esli/SlidingTopBar.h"

namespace vantorra {
namespace {

constexpr Seconds markFadeTime = 500ms;
constexpr Place markPlace{{34, 28}, {36, 36}};

/// Under the declarer's row runs a line that stands in for the top bar: the stake, the dummy's seat, the trump.
constexpr float lineBelowRow = 48;
constexpr float seatInLineX = -125;
// Measured from the canvas's right edge, unlike the seat's x: with the edge at 360 the trump
// stands at 308.
constexpr float trumpInLineFromEdge = 52;

float lineY(const TableGeometry& geometry) {
    return DummyRow::bottom(geometry) + lineBelowRow;
}

// With four slots, index 3 gives (3 + 2) % 4 = 1.
Slot opposite(Slot slot) {
    return static_cast<Slot>((indexOf(slot) + 2) % slotCount);
}

}  // namespace

OpenHandView::OpenHandView(UIManagerIhaleliIhalesizEsli& ui)
    : ui_(ui),
      root_(ui.variantLayer().add("OpenHand", fillParent())),
      row_(root_.add<DummyRow>("DummyRow", {}, ui.settings(), ui.geometry(), ui.hand().arc())),
      column_(root_.add<DummyColumn>("DummyColumn", {}, ui.geometry())),
      hints_(root_.add<PartnerHints>("PartnerHints", {}, ui.kit(), ui.geometry())),
      kozSmallImageEsli(root_.add<TrumpIcon>(
          "kozSmallImageEsli", {.at = {ui.geometry().canvas.right - trumpInLineFromEdge, lineY(ui.geometry())}})),
      topBar_(
          root_.add<SlidingTopBar>("SlidingTopBar", {}, ui.kit(), ui.topBar(), ui.geometry(), lineY(ui.geometry()))),
      tweens_(root_) {}

OpenHandView::~OpenHandView() {
    // Has to come before root_ goes: it still uses the row, column and hints under it, and it
    // removes the mark, which hangs on a seat and would outlive root_.
    clear();
    root_.destroy();
}

void OpenHandView::markDummy(Slot slot) {
    // A resumed deal may mark the seat again, so the earlier mark goes first and one remains.
    if (handEsliImage) handEsliImage->destroy();
    auto& mark = ui_.seats()[slot].add<Box>("handEsliImage", markPlace, theme::goldBox);
    mark.add<Image>("Icon", fillParent(6), "icons/eye", ImageStyle{.color = theme::ink});
    mark.setAlpha(0);
    tweens_.play(fadeTo(mark, 1, markFadeTime));
    handEsliImage = mark;
}

void OpenHandView::openRow(const Hand& dummy, Trump trump, Done done) {
    makeRoomForRow(trump);
    row_.AnimateEsliCards(dummy, std::move(done));
}

void OpenHandView::placeRow(const Hand& dummy, Trump trump) {
    makeRoomForRow(trump);
    row_.show(dummy);
}

void OpenHandView::openColumn(Slot dummySlot, const Hand& dummy) {
    SeatView& seat = ui_.seats()[dummySlot];
    seat.setForm(SeatForm::PictureOnly);
    seat.setPosition(DummyColumn::picturePosition(ui_.geometry(), dummySlot));
    column_.OpenSideForViewCards(dummySlot, dummy);
}

void OpenHandView::offer(CardSet legal, std::function<void(Card)> onPlay) {
    topBar_.MoveTopBarToReferancePos();
    ui_.playedCards().close();
    // Comes before the hint, because the row's depth is settled while it is being spread.
    spread(legal);
    hints_.OpenPlayerEsNotificationYourTurn(row_.depth());
    row_.picker().offer(legal, [this, onPlay = std::move(onPlay)](Card card) {
        hints_.closeAll();
        // The row is even again before onPlay runs; done afterwards, this would undo an offer that
        // onPlay had led to.
        spread({});
        onPlay(card);
    });
}

void OpenHandView::showDummyNotice() {
    hints_.OpenPlayerEsNotification();
}

void OpenHandView::showDummyToMove(Slot dummySlot, Seconds limit) {
    hints_.pointAtDummyCards(dummySlot);
    ui_.timers().start(opposite(dummySlot), MoveTimers::Kind::Proxy, limit);
}

void OpenHandView::withdraw() {
    row_.picker().withdraw();
    spread({});
    hints_.closeAll();
}

void OpenHandView::removeCard(Card card) {
    // Both are asked, as the one that was not opened does not hold the card and leaves the call
    // without effect.
    row_.removeCard(card);
    column_.removeCard(card);
}

void OpenHandView::finishDeal() {
    withdraw();
    kozSmallImageEsli.show(Trump::None);
    topBar_.MoveTopBarToFirstPos();
}

void OpenHandView::clear() {
    if (handEsliImage) handEsliImage->destroy();
    // Left running, the line's last step could give the trick place away again after it is taken
    // back below.
    tweens_.kill("line");
    // row_.clear() sets the row's depth to 0 without passing through spread, so the line's copy is
    // reset by hand. A stale value would make the next two-row spread look unchanged and leave the
    // seat and trump where they are.
    lineDepth_ = 0;
    ui_.leaveTrickPlaceToBalloons(std::nullopt);
    hints_.closeAll();
    row_.clear();
    column_.clear();
    kozSmallImageEsli.show(Trump::None);
    topBar_.reset();
}

void OpenHandView::spread(CardSet playable) {
    row_.spread(playable);
    const float depth = row_.depth();
    // Going from one row to one row moves nothing; from one to two, or back, the line follows.
    if (std::exchange(lineDepth_, depth) == depth) return;
    // Under the line the button would meet a side seat's: it goes beside the front row, which is the shorter.
    topBar_.lowerLine(depth, row_.frontRowY());
    // Counted from the line's undisturbed place and not from where the seat is now, so repeated
    // spreads do not add up.
    const float y = lineY(ui_.geometry()) + depth;
    // While the row lies in two, the partner's card is the declarer's to choose: his place in the trick stays empty.
    tweens_.restart("line")
        .append(moveYTo(ui_.seats()[Slot::Top], y, HandView::cardAnimTime))
        .join(moveYTo(kozSmallImageEsli, y, HandView::cardAnimTime))
        .then([this, depth] { ui_.leaveTrickPlaceToBalloons(depth > 0 ? std::optional(Slot::Top) : std::nullopt); });
}

// Sets the seat and trump at the line's undisturbed height, which agrees with lineDepth_ only
// while that is 0, as clear leaves it.
void OpenHandView::makeRoomForRow(Trump trump) {
    kozSmallImageEsli.show(trump);
    kozSmallImageEsli.setPosition({kozSmallImageEsli.position().x, lineY(ui_.geometry())});
    topBar_.MoveTopBarToReferancePos();
    SeatView& seat = ui_.seats()[Slot::Top];
    seat.setForm(SeatForm::Inline);
    seat.setPosition({seatInLineX, lineY(ui_.geometry())});
}

}  // namespace vantorra
