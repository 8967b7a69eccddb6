#pragma once

#include "table/view/ScorePanel.h"

namespace vantorra {

class Button;
class HourGlass;
struct TableViewHooks;

/// The outcome of a match, with the buttons "exit" and "ready".
class MatchEndPanel : public ScorePanel {
public:
    MatchEndPanel(NodeSetup setup, Ui& ui, const TableViewHooks& hooks);

    /// A gold medal before turning rays.
    void WinEffect();
    /// A dull one, and nothing moves.
    void LostEffect();
    void showEarned(int coins);
    void offerReady(bool isOffered);

private:
    void dress(bool isWon);

    HourGlass& endGameEffect;
    Image& medal_;
    Image& emblem_;
    Label& gameFinishPanelStatusText;
    CoinAmount& earnedGoldTextOnGameFinish;
    Button& ready_;
};

}  // namespace vantorra
