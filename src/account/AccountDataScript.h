#pragma once

#include <functional>
#include <string>

#include "account/ChangeSignal.h"
#include "account/CoinWallet.h"
#include "account/EncryptedPreferences.h"
#include "account/OfflineCoins.h"
#include "account/PlayerEvents.h"
#include "account/PlayerProfile.h"
#include "account/PlayerRecord.h"
#include "account/RememberedRoom.h"
#include "account/RemoteSettings.h"
#include "account/UserSettings.h"

namespace vantorra {

class RoomClient;

struct AccountHooks {
    /// Whether the app is paused.
    std::function<bool()> gamePauseStatus = [] { return false; };
    /// The last step of a login: a lobby that waits to be shown shows itself.
    std::function<void(bool isDailyWheelPrize)> showLobbyIfWaiting = [](bool) {};
    std::function<void(int level, int bonus)> showLevelUp = [](int, int) {};
    /// Each balance that the backend answers, for the own coin label at the table.
    std::function<void(int balance)> showBalance = [](int) {};
    /// The shop's coin animation, for offline coins that are being paid.
    std::function<void(int coins)> OnInAppPurchaseResult = [](int) {};
};

/// The player's account as the rest of the client sees it. Anybody may read `profile`; it changes through the
/// operations here, which keep the backend, the device, the other players and the screens in step with it.
class AccountDataScript {
public:
    AccountDataScript(BackendClient& backend, RoomClient& rooms, Preferences& preferences, PreferenceCipher cipher,
                      const Clock& clock, const Log& log);
    AccountDataScript(const AccountDataScript&) = delete;
    AccountDataScript& operator=(const AccountDataScript&) = delete;

    /// Asks the backend to add (or, below 0, subtract) coins; `profile.BC_COIN` follows when it answers. An add that
    /// fails is owed to the player at his next login. `updatePhoton` publishes the player's properties at once.
    void SaveCoinState(int coin, bool updatePhoton);
    /// Pays the stake of the remembered room's match, once however often it is asked: first at the match's start,
    /// and again when the match goes on after a crash that came before the backend's answer.
    void payStake(int stake, const std::string& key);

    /// Adds coins at most once for `key`, however often it is asked. An add that fails is not owed: the caller asks
    /// again with the same key.
    void SaveCoinState(int coin, const std::string& key, std::function<void(bool isBooked)> done);

    /// Coins that are the player's, but reach his balance only with `payPromisedCoins`. If the game ends before that,
    /// they are owed to him at his next login. Without a `key` they get one of their own.
    CoinAdd promiseCoins(int coins, std::string key = {}) { return wallet_.promise(coins, std::move(key)); }
    void payPromisedCoins(const CoinAdd& promised) { wallet_.addOrOwe(promised); }

    /// Sends again the stakes that this player owes. Pays what failed adds have left owing to him, if the operator
    /// allows it, and reports it either way.
    void AddOfflineCoin();

    /// The balance, less what has been spent and is not booked yet.
    int spendableCoins() const;

    /// Takes the balance from the backend, after somebody else has changed it.
    void refreshBalance();

    /// The end of a match for this player: prize, counters, XP and level. Nothing while nobody is logged in.
    void SavePlayerState(int coin, bool isWin, bool isUnfinished, int xp, int addToWeekly);

    /// Brings `profile.LEVEL` in line with the XP, and says whether it changed. With `canOpenLevelUpPanel` a rise is
    /// announced and paid.
    bool FindUserLevel(bool canOpenLevelUpPanel);

    /// Connects to the room service, unless the app is paused, a connection exists or is being made, or no login has
    /// given the ticket that it would sign in with: the service closes a link that does not sign in at once.
    void ConnectToPhotonNetwork();

    /// Shows balance, level, id, name, kind of login and Facebook id to the other players.
    void UpdatePhotonCustomProperties();

    /// Sets the name that this player and the others see.
    void setDisplayName(std::string name);

    /// The last step of a login.
    void CheckAllDatasIsLoaded();

    AccountHooks hooks;
    /// The balance, the XP, the level, the name or the login has changed.
    ChangeSignal changed;

    PlayerProfile profile;
    RemoteSettings remote;
    UserSettings settings;
    EncryptedPreferences encrypted;
    RememberedRoom rememberedRoom;
    OfflineCoins offlineCoins;
    PlayerRecord record;
    PlayerEvents events;

private:
    void VirtualCurrencyUpdated(int balance);

    RoomClient& rooms_;
    CoinWallet wallet_;
};

}  // namespace vantorra
