#pragma once

#include "account/ui/NotificationPanel.h"

namespace vantorra {

/// Announces a new level and its bonus. It is a banner, because it comes together with the result of a match, whose
/// buttons must stay in reach.
class LevelUpPanel : public NotificationPanel {
public:
    LevelUpPanel(NodeSetup setup, Ui& ui)
        : NotificationPanel(std::move(setup), ui, {.icon = "icons/crown", .waitTime = 6s}) {}

    /// In these words, whatever the language.
    void announce(int level, int bonus) {
        show(verbatim("SEVİYE " + std::to_string(level) + "'E YÜKSELDİNİZ! " + std::to_string(bonus) +
                      " ALTIN KAZANDINIZ!"));
    }
};

}  // namespace vantorra
