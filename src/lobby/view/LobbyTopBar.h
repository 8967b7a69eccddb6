#pragma once

#include "account/ChangeSignal.h"
#include "platform/engine/Graphic.h"

namespace vantorra {

class AccountDataScript;
class Avatar;
class CoinPill;
class Label;
class OwnPhoto;
class ProgressBar;
class Text;
class Ui;
struct LobbyHooks;

/// The player's picture, name, level and coins, and the menu button. It follows the account by itself.
class LobbyTopBar : public Box {
public:
    LobbyTopBar(NodeSetup setup, Ui& ui, AccountDataScript& account, OwnPhoto& photo, const LobbyHooks& hooks);

private:
    void refresh();
    /// The coins take the room that their amount needs, and the name and level what is left beside them.
    void fitCoins();
    void showPicture();

    const AccountDataScript& account_;
    const OwnPhoto& photo_;
    Avatar* avatar_;
    Text* TextPlayerName;
    Label* lobbyPlayerLevelText;
    ProgressBar* levelBar_;
    CoinPill* coins_;
    Subscription accountWatch_;
    Subscription photoWatch_;
};

}  // namespace vantorra
