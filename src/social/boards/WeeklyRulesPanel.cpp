/*
 * Builds the dialog's lines anew at each opening from one localized text, into which the four
 * prize texts of the remote settings go. That text is cut at its line breaks, and a line becomes a
 * boxed prize row if it holds a tab, else a plain rule. A running top edge passes from row to row,
 * and its last value gives the dialog its height.
 */
#include "social/boards/WeeklyRulesPanel.h"

#include "account/RemoteSettings.h"
#include "account/text/LocalizationManager.h"
#include "account/ui/Ui.h"
#include "social/Fields.h"

namespace vantorra {
namespace {

constexpr float prizeHeight = 76;
constexpr float ruleGap = 22;
constexpr float prizeGap = 10;
constexpr float bottomMargin = 34;

}  // namespace

WeeklyRulesPanel::WeeklyRulesPanel(NodeSetup setup, Ui& ui)
    : Dialog(std::move(setup), ui, {.title = "social.weeklyRules"}),
      ui_(ui),
      lines_(content().add("Lines", fillParent())) {}

void WeeklyRulesPanel::OnClickQuestionMark(const RemoteSettings& remote) {
    const std::string rules = ui_.texts.LocalizeWeeklyQuestionTab(
        {remote.rank1_text, remote.rank2_text, remote.rank3_text, remote.rank4_10_text});
    // The rows of an earlier opening go first, or the new ones would lie over them.
    lines_.destroyChildren();
    float top = titleHeight;
    for (std::string& line : splitFields(rules, '\n')) {
        // The text indents its prizes with tabs.
        const bool isPrize = std::erase(line, '\t') > 0;
        top += isPrize ? addPrize(std::move(line), top) : addRule(std::move(line), top);
    }
    setHeight(top + bottomMargin);
    open();
}

float WeeklyRulesPanel::addRule(std::string text, float top) {
    auto& rule = lines_.add<Text>("Rule", {.size = {theme::rowWidth, 0}, .anchor = Anchor::Top}, std::move(text),
                                  theme::left(theme::sized(theme::bodyText, 26)));
    const float height = rule.textSize().y;
    // The text is measured before it is placed, since its position is its middle: 60 high at top
    // 100, it sits at 130 and the next line starts at 182.
    rule.setPosition({0, top + height / 2});
    return height + ruleGap;
}

float WeeklyRulesPanel::addPrize(std::string text, float top) {
    auto& row = lines_.add<Box>("Prize", {{0, top + prizeHeight / 2}, {theme::rowWidth, prizeHeight}, Anchor::Top},
                                theme::rowBox);
    row.add<Image>("Coin", {{46, 0}, {40, 40}, Anchor::Left}, "pictures/coin");
    row.add<Text>("Text", {{32, 0}, {theme::rowWidth - 104, 44}}, std::move(text),
                  theme::colored(theme::left(theme::valueText), theme::gold));
    return prizeHeight + prizeGap;
}

}  // namespace vantorra
