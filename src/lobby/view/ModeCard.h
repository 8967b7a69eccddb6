#pragma once

#include <functional>

#include "platform/engine/Graphic.h"
#include "rules/GameMode.h"

namespace vantorra {

class Label;
class Ui;

struct ModeActions {
    std::function<void(GameMode)> playNow;
    std::function<void(GameMode)> openTable;
    std::function<void(GameMode)> searchTable;
};

/// One variant's page of the lobby, with the buttons "PlayNow", "OpenTable" and "SearchTable".
class ModeCard : public Node {
public:
    static constexpr Vec2 fixedSize{540, 800};

    /// "Ihaleli", "Ihalesiz", "Esli" or "Gommeli".
    static const char* nodeName(GameMode mode);

    ModeCard(NodeSetup setup, Ui& ui, GameMode mode, const ModeActions& actions);

    void showPlayersOnline(int count);
    /// A variant that the operator has switched off is greyed, and its buttons are dead.
    void setEnabled(bool isEnabled);

private:
    Ui& ui_;
    Label* playersOnline_;
    Node* buttons_;
};

}  // namespace vantorra
