/*
 * Fills and opens the two result panels, one for a finished deal and one for a finished match.
 * Callers give results by slot; the names and pictures are read from the seats while the rows are
 * being filled. Each panel is filled first and opened last, for the slots of the current layout.
 * The countdown, ready and left calls then update a panel in place, and close() sends both down.
 */
#include "table/view/FinishPanels.h"

#include "table/view/DealEndPanel.h"
#include "table/view/MatchEndPanel.h"
#include "table/view/SeatView.h"
#include "table/view/SeatViews.h"

namespace vantorra {

FinishPanels::FinishPanels(NodeSetup setup, Ui& ui, const TableViewHooks& hooks, const TableLayout& layout,
                           const SeatViews& seats)
    : Node(std::move(setup)),
      layout_(layout),
      seats_(seats),
      handFinishPanel(add<DealEndPanel>("handFinishPanel", fillParent(), ui)),
      gameFinishPanel(add<MatchEndPanel>("gameFinishPanel", fillParent(), ui, hooks)) {}

void FinishPanels::showDealEnd(int deal, const std::vector<DealRow>& rows) {
    for (const auto& [slot, score, total] : rows) {
        handFinishPanel.rows[slot].show(seats_[slot].sitter(), total);
        handFinishPanel.rows[slot].showDealScore(score);
    }
    handFinishPanel.showDealNumber(deal);
    handFinishPanel.openFor(layout_);
}

void FinishPanels::showDealCountdown(int count) {
    handFinishPanel.showCountdown(count);
}

bool FinishPanels::isDealEndOpen() const {
    return handFinishPanel.isOpen();
}

void FinishPanels::showMatchEnd(const MatchResult& result) {
    for (const auto& [slot, total, prize, isWinner] : result.rows) {
        ScoreRow& row = gameFinishPanel.rows[slot];
        row.show(seats_[slot].sitter(), total);
        if (isWinner) row.showWinner();
        // The player's own prize is left out of his row, since showEarned() gives his amount
        // below. A prize of 0 is not shown for anyone.
        if (slot != Slot::Bottom && prize > 0) row.showPrize(prize);
    }
    // Tests whether there is a score, not its value, so a last deal of 0 points is still shown.
    if (result.lastDealScore) gameFinishPanel.rows[Slot::Bottom].showDealScore(*result.lastDealScore);
    // Takes back the player's mark from an earlier match and makes the ready button usable again.
    showReady(Slot::Bottom, false);
    gameFinishPanel.showEarned(result.earned);
    if (result.isWon)
        gameFinishPanel.WinEffect();
    else
        gameFinishPanel.LostEffect();
    gameFinishPanel.openFor(layout_);
}

void FinishPanels::showMatchCountdown(int count) {
    gameFinishPanel.showCountdown(count);
}

void FinishPanels::showReady(Slot slot, bool isReady) {
    gameFinishPanel.rows[slot].showReady(isReady);
    // The button is the opposite of the player's own mark: once he is ready he cannot press it
    // again. Other slots do not touch it.
    if (slot == Slot::Bottom) gameFinishPanel.offerReady(!isReady);
}

void FinishPanels::showLeft(Slot slot) {
    gameFinishPanel.rows[slot].showLeft();
}

bool FinishPanels::isMatchEndOpen() const {
    return gameFinishPanel.isOpen();
}

void FinishPanels::close() {
    handFinishPanel.SendItDown();
    gameFinishPanel.SendItDown();
}

}  // namespace vantorra
