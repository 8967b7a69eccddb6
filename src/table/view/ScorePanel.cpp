/*
 * Builds a dialog whose height follows its rows, with a countdown below them. The rows are
 * arranged before the content is sized, since their height is part of the sum. Both countdown
 * texts hang from the bottom edge, so they need no moving when the height changes.
 */
#include "table/view/ScorePanel.h"

#include "account/ui/Label.h"
#include "account/ui/Ui.h"

namespace vantorra {
namespace {

constexpr float countdownHeight = 100;
constexpr Vec2 counterSize{52, 52};
constexpr int mostDots = 3;

}  // namespace

// The clock takes its height from startingText_, which must therefore be declared before
// counterText_.
ScorePanel::ScorePanel(NodeSetup setup, Ui& ui, const Frame& frame)
    : TablePanel(std::move(setup), {}, {}),
      rows(content().add<ScoreRows>("Rows", {.at = {0, frame.headHeight}, .anchor = Anchor::Top}, ui)),
      ui_(ui),
      frame_(frame),
      startingText_(content().add<Label>("StartingText",
                                         {{-30, -frame.footHeight - countdownHeight / 2}, {480, 40}, Anchor::Bottom},
                                         ui, frame.countdownKey, theme::left(theme::captionText))),
      counterText_(content()
                       .add<Box>("Clock", {{ScoreRow::totalX, startingText_.position().y}, counterSize, Anchor::Bottom},
                                 theme::pillBox)
                       .add<Text>("Countdown", fillParent(), "",
                                  theme::colored(theme::sized(theme::valueText, 24), theme::green))) {}

void ScorePanel::openFor(const TableLayout& layout) {
    const float rowsHeight = rows.arrange(layout);
    content().setSize({theme::dialogWidth, frame_.headHeight + rowsHeight + countdownHeight + frame_.footHeight});
    open();
}

void ScorePanel::showCountdown(int count) {
    counterText_.setText(count < 0 ? "" : std::to_string(count));
    if (count < 0) return;
    // The dots go round as the count falls: 5 gives 3 - 2 = 1, 4 gives 2, 3 gives 3, and 2 gives 1
    // again.
    const std::string dots(static_cast<std::size_t>(mostDots - count % mostDots), '.');
    startingText_.setCaption([this, dots] { return ui_.text(frame_.countdownKey) + dots; });
}

}  // namespace vantorra
