#include "app/Hooks.h"

#include "account/ui/LevelUpPanel.h"
#include "app/Client.h"
#include "variants/esli/PhotonInGameEsliScript.h"
#include "variants/gommeli/PhotonInGameGommeliScript.h"
#include "variants/ihaleli/PhotonInGameIhaleliScript.h"
#include "variants/ihalesiz/PhotonInGameIhalesizScript.h"

namespace vantorra {
namespace {

void connectPlatform(Client& client) {
    client.engine.hooks.onPause = [&client](bool isPaused) { client.rooms.setPaused(isPaused); };
}

void connectAccount(Client& client) {
    client.texts.hooks.ChangeRemainingTextsToSelectedLang = [&client] { client.ui.relabel(); };
    client.texts.hooks.setFirebaseCustomEvent = [&client](const std::string& name) {
        client.firebase.setFirebaseCustomEvent(name);
    };
    client.account.hooks.gamePauseStatus = [&client] { return client.engine.isPaused(); };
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

}  // namespace

void connectHooks(Client& client) {
    connectPlatform(client);
    connectAccount(client);
    connectTable(client);
    connectPush(client);
}

}  // namespace vantorra
