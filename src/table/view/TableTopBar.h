#pragma once

#include <string>

#include "platform/engine/Graphic.h"
#include "rules/Trump.h"

namespace vantorra {

class CoinPill;
class Label;
class Text;
class Ui;
struct TableViewHooks;

/// The trump's pip on a disc of paper. It is hidden while there is none.
class TrumpIcon : public Box {
public:
    explicit TrumpIcon(NodeSetup setup);

    void show(Trump trump);

private:
    Image& pip_;
};

/// The menu, the game's name, the deal's number, the stake, the trump and the button of the played cards.
class TableTopBar : public Box {
public:
    TableTopBar(NodeSetup setup, Ui& ui, const TableViewHooks& hooks, std::function<void()> onCardsButton);

    void showTitle(std::string key);
    void showStake(int stake);
    void showRound(int deal, int deals);
    void showTrump(Trump trump) { kozSmallImage.show(trump); }
    void hideTrump() { showTrump(Trump::None); }
    /// Forgets the stake and the deal's number.
    void clear();

    Node& stakePill() const;

private:
    Label& gameTypeText;
    Text& currentRoundText;
    CoinPill& coinForGameText;
    TrumpIcon& kozSmallImage;
};

}  // namespace vantorra
