#pragma once

#include "table/view/ScoreRows.h"
#include "table/view/TablePanel.h"

namespace vantorra {

/// A head, the players' rows, a countdown to what comes next and a foot. It is as high as its rows need.
class ScorePanel : public TablePanel {
public:
    void openFor(const TableLayout& layout);
    /// The words of the countdown gain a dot each second. Below 0 they stay as they were, and the number goes.
    void showCountdown(int count);

    ScoreRows& rows;

protected:
    struct Frame {
        float headHeight = 0;
        float footHeight = 0;
        /// The text key of what is counted down to.
        const char* countdownKey = nullptr;
    };

    ScorePanel(NodeSetup setup, Ui& ui, const Frame& frame);

    Ui& ui_;

private:
    Frame frame_;
    Label& startingText_;
    Text& counterText_;
};

}  // namespace vantorra
