/*
 * Adds to the shared score panel a heading with the number of the finished deal and the titles
 * above the two score columns.
 */
#include "table/view/DealEndPanel.h"

#include "account/ui/Label.h"
#include "account/ui/Ui.h"

namespace vantorra {
namespace {

constexpr float headingHeight = 150;
// Measured from the heading's height, so the titles move with it: 150 - 24 = 126.
constexpr float columnTitleY = headingHeight - 24;
constexpr Vec2 columnTitleSize{112, 30};

}  // namespace

DealEndPanel::DealEndPanel(NodeSetup setup, Ui& ui)
    : ScorePanel(std::move(setup), ui,
                 {.headHeight = headingHeight, .footHeight = 6, .countdownKey = "YENİ EL BAŞLIYOR"}),
      finishHandTurnText(content().add<Label>("finishHandTurnText", {{0, 60}, {theme::rowWidth, 60}, Anchor::Top}, ui,
                                              Caption{}, theme::titleText)) {
    const TextStyle style = theme::sized(theme::captionText, smallestTextSize);
    content().add<Label>("ScoreTitle", {{ScoreRow::scoreX, columnTitleY}, columnTitleSize, Anchor::Top}, ui,
                         "table.score", style);
    content().add<Label>("TotalTitle", {{ScoreRow::totalX, columnTitleY}, columnTitleSize, Anchor::Top}, ui,
                         "table.total", style);
}

void DealEndPanel::showDealNumber(int deal) {
    // Hands over a function and not finished text, so the words are looked up when it is run. It
    // captures `deal` by value because it outlives this call; deal 3 gives "3. " and then the
    // looked-up text.
    finishHandTurnText.setCaption([this, deal] { return std::to_string(deal) + ". " + ui_.text("ELİN SONU"); });
}

}  // namespace vantorra
