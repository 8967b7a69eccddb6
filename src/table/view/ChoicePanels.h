#pragma once

#include <functional>
#include <map>

#include "platform/engine/Node.h"
#include "rules/Trump.h"
#include "table/view/TableLayout.h"

namespace vantorra {

class Button;
class ChoicePanel;
class MessageDialog;
class Ui;
struct TableGeometry;

/// Asks the player for his bid or his trump. Each question gets one answer at most, and has closed when it is given.
class ChoicePanels : public Node {
public:
    ChoicePanels(NodeSetup setup, Ui& ui, const TableGeometry& geometry, const TableLayout& layout);

    /// Builds the bid buttons of the current layout.
    void applyLayout();

    /// A pass comes as its code. A high bid is given only once the player has confirmed it.
    void askBid(int lowestAllowed, std::function<void(int code)> onBid);
    void askTrump(std::function<void(Trump)> onTrump);
    void showCountdown(int seconds);
    /// Takes any open question back.
    void close();

private:
    void addTrumpButtons();
    void SelectIhale(int code);
    void SelectIhaleDirectly(int code);
    void SelectKoz(Trump trump);

    Ui& ui_;
    const TableLayout& layout_;
    ChoicePanel& ihalePanel;
    ChoicePanel& kozPanel;
    MessageDialog& ihaleSelectionWarningPanel;
    /// By the number that they bid.
    std::map<int, Button*> ihale_numbers;
    std::function<void(int)> onBid_;
    std::function<void(Trump)> onTrump_;
};

}  // namespace vantorra
