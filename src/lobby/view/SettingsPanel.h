#pragma once

#include <functional>
#include <vector>

#include "account/ChangeSignal.h"
#include "account/ui/Label.h"
#include "platform/engine/Tweens.h"

namespace vantorra {

class AccountDataScript;
class Dialog;
class SwitchRow;
class TextButton;

struct SettingsHooks {
    std::function<bool()> isInGameScreen = [] { return false; };
    std::function<void()> onBackToLobbyButtonClick = [] {};
    std::function<void()> LinkWithFacebook = [] {};
    std::function<void()> LogoutFacebook = [] {};
};

/// The menu of the lobby and of the table: the four switches, the language, and a last button that leaves the table
/// or, in the lobby, links the account or logs it out.
class SettingsPanel {
public:
    SettingsPanel(Ui& ui, AccountDataScript& account);

    /// Opens only for a player who is logged in.
    void OpenCloseSettingsPanel();
    void close();
    bool isOpen() const { return isOpen_; }

    /// Adds a button to the grid under the language. One that is switched off leaves no gap from the next opening on.
    TextButton& addButton(std::string name, Caption caption, std::function<void()> onClick);

    Dialog& languageSelectionPanel() const { return languageSelectionPanel_; }

    SettingsHooks hooks;

private:
    void buildFrame();
    void buildSwitches();
    void buildLanguageRow();
    void buildLastButtons();
    void showSwitches();
    void layOut();
    bool canUseSettings() const;
    void OpenLanguageSelectionPanel();
    void open();

    Ui& ui_;
    AccountDataScript& account_;
    Node& root_;
    Dialog& languageSelectionPanel_;
    Node* content_ = nullptr;
    SwitchRow* sound_ = nullptr;
    SwitchRow* chat_ = nullptr;
    SwitchRow* cardClick_ = nullptr;
    SwitchRow* notifications_ = nullptr;
    std::vector<TextButton*> extraButtons_;
    TextButton* facebookBtnInSettings = nullptr;
    TextButton* leaveRoomBtnGameObjectInSettings = nullptr;
    Tweens tweens_;
    Subscription settingsWatch_;
    bool isOpen_ = false;
};

}  // namespace vantorra
