#pragma once

#include "table/view/ScorePanel.h"

namespace vantorra {

/// What each seat scored in a deal that was not the match's last.
class DealEndPanel : public ScorePanel {
public:
    DealEndPanel(NodeSetup setup, Ui& ui);

    void showDealNumber(int deal);

private:
    Label& finishHandTurnText;
};

}  // namespace vantorra
