#include "app/Hooks.h"

#include "account/ui/LevelUpPanel.h"
#include "account/ui/MessageDialog.h"
#include "app/Client.h"
#include "variants/esli/PhotonInGameEsliScript.h"
#include "variants/gommeli/PhotonInGameGommeliScript.h"
#include "variants/ihaleli/PhotonInGameIhaleliScript.h"
#include "variants/ihalesiz/PhotonInGameIhalesizScript.h"

namespace vantorra {
namespace {

void connectPlatform(Client& client) {
    client.engine.hooks.onPause = [&client](bool isPaused) {
        client.lobby.connection.onApplicationPause(isPaused);
        client.rooms.setPaused(isPaused);
    };
    client.engine.hooks.onQuit = [&client] { client.lobby.connection.onApplicationQuit(); };
    client.engine.hooks.onBack = [&client] { client.backKey.press(); };
}

void connectAccount(Client& client) {
    client.texts.hooks.ChangeRemainingTextsToSelectedLang = [&client] { client.ui.relabel(); };
    client.texts.hooks.setFirebaseCustomEvent = [&client](const std::string& name) {
        client.firebase.setFirebaseCustomEvent(name);
    };
    client.account.hooks.gamePauseStatus = [&client] { return client.lobby.connection.gamePauseStatus(); };
    auto& levelUpPanel = client.ui.add<LevelUpPanel>(Layer::Banners, "levelUpPanel");
    client.account.hooks.showLevelUp = [&levelUpPanel](int level, int bonus) { levelUpPanel.announce(level, bonus); };
}

void connectTable(Client& client) {
    PhotonCommonGame& table = client.table;
    table.addVariant(std::make_unique<PhotonInGameIhaleliScript>());
    table.addVariant(std::make_unique<PhotonInGameIhalesizScript>(client.account.remote));
    table.addVariant(std::make_unique<PhotonInGameEsliScript>());
    table.addVariant(std::make_unique<PhotonInGameGommeliScript>());
    client.tableScreen.hooks.SetReadyWhenGameFinish = [&table] { table.SetReadyWhenGameFinish(); };
    client.tableScreen.hooks.onBackToLobbyButtonClick = [&table] { table.onBackToLobbyButtonClick(); };
}

void connectPush(Client& client) {
    PushHooks hooks;
    hooks.onTokenReceived = [&client](const std::string& token) { client.login.push.OnTokenReceived(token); };
    client.push.start(client.login.push.lifetime(), std::move(hooks));
}

void connectLobbyToLogin(Client& client) {
    PhotonLobbyScript& lobby = client.lobby;
    lobby.hooks.onFacebookLogout = std::bind_front(&LoginManager::onFacebookLogout, &client.login);
    lobby.hooks.OpenLoginPanel = [&client] { client.login.OpenLoginPanel(); };
    client.account.hooks.showLobbyIfWaiting = [&lobby](bool isPrizeDue) { lobby.showPanelIfWaiting(isPrizeDue); };
    client.login.hooks.onLoginStarted = [&lobby] { lobby.screen.scrollToFirstMode(); };
    client.login.hooks.ShowPanel = [&lobby](bool useWheelOfFortune) { lobby.ShowPanel(useWheelOfFortune); };
    client.login.hooks.leaveLobby = [&client] {
        client.settings.close();
        client.lobby.leaveLobby();
    };
    client.login.hooks.onLoggedOut = [&client] { client.ui.CloseAllPanels(); };
    client.rateBox.openStorePage = [&client] { client.loginNotices.UpdateNow(); };
}

void connectLobbyToTable(Client& client) {
    PhotonLobbyScript& lobby = client.lobby;
    WaitingRoom& waitingRoom = lobby.waitingRoom;
    TableHooks& hooks = client.table.hooks;
    hooks.onLeftTable = [&lobby](bool isForGood) { lobby.onLeftTable(isForGood); };
    hooks.StopGameStartTimer = [&waitingRoom] { waitingRoom.StopGameStartTimer(); };
    hooks.StartNewGameTimerWhenMasterClientSwitch = [&waitingRoom] { waitingRoom.startGameStartTimer(); };
    hooks.isNewGameTimerFinished = [&waitingRoom] { return waitingRoom.isNewGameTimerFinished(); };
    hooks.isPrivateRoom = [&waitingRoom] { return waitingRoom.isPrivateRoom(); };
    hooks.showNeedMoreCoins = [&lobby] { lobby.notices.showNeedMoreCoins(); };
    hooks.onSentAway = [&lobby] { lobby.state.isConnectedFromSearch = true; };
    client.tableScreen.hooks.onStartGameButtonClicked = [&waitingRoom] { waitingRoom.onStartGameButtonClicked(); };
    lobby.hooks.onBackInLobby = [&client] { client.settings.close(); };
}

void connectSettings(Client& client) {
    const auto toggle = [&client] { client.settings.OpenCloseSettingsPanel(); };
    client.lobby.hooks.openSettings = toggle;
    client.tableScreen.hooks.OpenCloseSettingsPanel = toggle;
    client.texts.hooks.OpenCloseSettingsPanel = toggle;
    client.table.hooks.closeSettings = [&client] { client.settings.close(); };
    client.settings.hooks = {
        .isInGameScreen = [&client] { return client.lobby.isInGameScreen(); },
        .onBackToLobbyButtonClick = [&client] { client.table.onBackToLobbyButtonClick(); },
        .LinkWithFacebook = [&client] { client.login.LinkWithFacebook(); },
        .LogoutFacebook = [&client] { client.login.onFacebookLogout(true); },
    };
}

void connectBackKey(Client& client) {
    BackKey& backKey = client.backKey;
    SettingsPanel& settings = client.settings;
    backKey.add(BackStep::languageSelectionPanel, settings.languageSelectionPanel());
    backKey.add(
        BackStep::settingsPanel, [&settings] { return settings.isOpen(); }, [&settings] { settings.close(); });
    backKey.add(BackStep::needMoreCoinPanel, client.lobby.notices.needMoreCoinPanel());
    backKey.add(BackStep::updateGameVersionPanel_canResume, client.loginNotices.updateOffer());
}

}  // namespace

void connectHooks(Client& client) {
    connectPlatform(client);
    connectAccount(client);
    connectTable(client);
    connectPush(client);
    connectLobbyToLogin(client);
    connectLobbyToTable(client);
    connectSettings(client);
    connectBackKey(client);
}

}  // namespace vantorra
