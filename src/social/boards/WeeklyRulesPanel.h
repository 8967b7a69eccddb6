#pragma once

#include "account/ui/Dialog.h"

namespace vantorra {

struct RemoteSettings;

/// The rules and the prizes of the weekly leaderboard.
class WeeklyRulesPanel : public Dialog {
public:
    WeeklyRulesPanel(NodeSetup setup, Ui& ui);

    void OnClickQuestionMark(const RemoteSettings& remote);

private:
    // Each adds a line at `top`, and answers with its height.
    float addRule(std::string text, float top);
    float addPrize(std::string text, float top);

    Ui& ui_;
    Node& lines_;
};

}  // namespace vantorra
