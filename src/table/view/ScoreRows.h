#pragma once

#include "platform/engine/Graphic.h"
#include "table/view/TableLayout.h"

namespace vantorra {

class Avatar;
class CoinAmount;
class Label;
class Text;
class Ui;
struct Sitter;

/// One player's line in a finish panel.
class ScoreRow : public Box {
public:
    static constexpr Vec2 fixedSize{596, 78};
    /// The middles of the two columns of numbers.
    static constexpr float scoreX = 130;
    static constexpr float totalX = 244;

    ScoreRow(NodeSetup setup, Ui& ui, bool isOwn);

    /// Starts the row afresh: no deal score, prize or mark.
    void show(const Sitter& sitter, int total);
    void showDealScore(int score);
    void showPrize(int prize);
    void showWinner() { winnerMark_.setActive(true); }
    void showReady(bool isReady) { readyMark_.setActive(isReady); }
    void showLeft();

private:
    const Ui& ui_;
    std::string sitterName_;
    Avatar& avatar_;
    Label& name_;
    Text& dealScore_;
    CoinAmount& prize_;
    Text& total_;
    Node& winnerMark_;
    Node& readyMark_;
};

/// The rows "Row_0" to "Row_3" by slot, the own one first.
class ScoreRows : public Node {
public:
    ScoreRows(NodeSetup setup, Ui& ui);

    ScoreRow& operator[](Slot slot) const { return *rows_[slot]; }
    /// Stacks the rows of the layout's seats downwards from this node's position, partners together.
    /// Returns the height that they take.
    float arrange(const TableLayout& layout);

private:
    PerSlot<ScoreRow*> rows_;
};

}  // namespace vantorra
