#pragma once

#include <optional>
#include <vector>

#include "platform/engine/Node.h"
#include "table/view/TableLayout.h"

namespace vantorra {

class DealEndPanel;
class MatchEndPanel;
class SeatViews;
class Ui;
struct TableViewHooks;

struct DealRow {
    Slot slot = Slot::Bottom;
    int score = 0;
    int total = 0;
};

struct MatchRow {
    Slot slot = Slot::Bottom;
    int total = 0;
    int prize = 0;
    bool isWinner = false;
};

struct MatchResult {
    std::vector<MatchRow> rows;
    /// A second place is not a win, whatever it earns.
    bool isWon = false;
    int earned = 0;
    /// The player's own; none in a match of one deal.
    std::optional<int> lastDealScore;
};

/// The results of a deal and of a match. Names and pictures are those of the seats at the moment a panel opens.
/// A countdown shows no number for a count below 0.
class FinishPanels : public Node {
public:
    FinishPanels(NodeSetup setup, Ui& ui, const TableViewHooks& hooks, const TableLayout& layout,
                 const SeatViews& seats);

    void showDealEnd(int deal, const std::vector<DealRow>& rows);
    void showDealCountdown(int count);
    bool isDealEndOpen() const;

    /// With the effect and the sound of a win or a loss, and nobody ready.
    void showMatchEnd(const MatchResult& result);
    void showMatchCountdown(int count);
    void showReady(Slot slot, bool isReady);
    void showLeft(Slot slot);
    bool isMatchEndOpen() const;

    void close();

private:
    const TableLayout& layout_;
    const SeatViews& seats_;
    DealEndPanel& handFinishPanel;
    MatchEndPanel& gameFinishPanel;
};

}  // namespace vantorra
