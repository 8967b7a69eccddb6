#pragma once

#include <functional>
#include <map>

namespace vantorra {

class Dialog;
class Log;
class MessageDialog;
class PhotonCommonGame;
class UIManagerIhaleliIhalesizEsli;
class Ui;

/// The panels that the back key closes, in the order in which it tries them.
enum class BackStep {
    wheelOfFortunePanel,
    discountPanel,
    badWordsWarningPanel,
    supportPanel,
    inAppPurchasePanel,
    inGameGiftPanel,
    languageSelectionPanel,
    settingsPanel,
    searchTablePanel,
    chatPanel,
    friendRequestResultPanel,
    friendRequestPanel,
    specificFriendPanel,
    openTablePanel,
    myFriendsPanel,
    questionMarkPanel,
    leaderBoardPanel,
    gameInvitationPanel,
    needMoreCoinPanel,
    updateGameVersionPanel_canResume,
};

/// Closes one panel a press; with none open it leads off the table, and in the end out of the game.
class BackKey {
public:
    BackKey(Ui& ui, const Log& log, PhotonCommonGame& table, UIManagerIhaleliIhalesizEsli& tableScreen);

    /// The key does what the dialog's cross does.
    void add(BackStep step, Dialog& dialog);
    void add(BackStep step, std::function<bool()> isOpen, std::function<void()> close);

    void press();

private:
    struct Panel {
        std::function<bool()> isOpen;
        std::function<void()> close;
        const Dialog* dialog = nullptr;
    };

    /// True when the key was used.
    bool CheckIfAnyPanelIsOpen();
    bool closeNotice();
    bool closePanel();
    bool leaveTable();

    Ui& ui_;
    PhotonCommonGame& table_;
    UIManagerIhaleliIhalesizEsli& tableScreen_;
    MessageDialog& quitAlert_;
    std::map<BackStep, Panel> panels_;
};

}  // namespace vantorra
