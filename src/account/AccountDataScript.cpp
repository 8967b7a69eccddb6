/*
 * Ties the player's profile to the wallet, the stored record, the event log and the room service.
 * Coin changes go out through the wallet, whose reported balance comes back through a callback
 * into the profile, and from there to the room properties and the screen. The end of a match
 * raises the counters, saves them, works out the level and then sends the coins.
 */
#include "account/AccountDataScript.h"

#include "account/Levels.h"
#include "account/Numbers.h"
#include "platform/services/RoomClient.h"

namespace vantorra {
namespace {

constexpr auto gameVersion = "VantorraProServer";
constexpr std::chrono::milliseconds backgroundTimeout{110};
constexpr auto noFacebookId = "?";

}  // namespace

// The wallet's callback holds this, so the object has to stay at one address for as long as the
// wallet may call it.
AccountDataScript::AccountDataScript(BackendClient& backend, RoomClient& rooms, Preferences& preferences,
                                     PreferenceCipher cipher, const Clock& clock, const Log& log)
    : settings(preferences),
      encrypted(preferences, std::move(cipher)),
      rememberedRoom(preferences, encrypted, clock),
      offlineCoins(encrypted),
      record(profile, encrypted, backend, log),
      events(remote, backend, rooms, log),
      rooms_(rooms),
      wallet_(profile, offlineCoins, preferences, backend, clock, log,
              [this](int balance) { VirtualCurrencyUpdated(balance); }) {}

void AccountDataScript::SaveCoinState(int coin, bool updatePhoton) {
    wallet_.change(coin);
    if (updatePhoton) UpdatePhotonCustomProperties();
}

void AccountDataScript::SaveCoinState(int coin, const std::string& key, std::function<void(bool)> done) {
    wallet_.addOnce(coin, key, std::move(done));
}

void AccountDataScript::payStake(int stake, const std::string& key) {
    // The key is captured by value because the answer may come after this call has returned. The
    // room properties below are sent without waiting for it.
    wallet_.subtractOnce(stake, key, [this, key] { rememberedRoom.onStakeAnswered(key); });
    UpdatePhotonCustomProperties();
}

void AccountDataScript::AddOfflineCoin() {
    // A stake is owed whatever the operator allows to be paid.
    wallet_.sendOwedStakes();
    // Read before the payment, so the amount is still at hand for the message and the event
    // afterwards.
    const int coins = offlineCoins.owedTo(profile.PLAYFAB_ID);
    if (coins == 0) return;
    if (remote.canAddOfflineCoins) {
        wallet_.payOfflineCoins();
        hooks.OnInAppPurchaseResult(coins);
    }
    events.PlayfabCoinAddedEvent(coins);
}

// Leaves out coins whose subtraction is still under way, and never goes below zero: 1,000 with 250
// under way gives 750, 300 with 500 gives 0.
int AccountDataScript::spendableCoins() const {
    return static_cast<int>(std::max<std::int64_t>(profile.BC_COIN - wallet_.beingSubtracted(), 0));
}

void AccountDataScript::refreshBalance() {
    wallet_.refresh();
}

void AccountDataScript::SavePlayerState(int coin, bool isWin, bool isUnfinished, int xp, int addToWeekly) {
    // Until the statistics are loaded there is nothing sound to add to, so the whole result is
    // passed over, its coins included.
    if (!profile.isStatsLoaded) return;
    const auto raise = [](int& counter, int by) { counter = saturatingAdd(counter, by); };

    raise(profile.BC_COIN, coin);
    if (addToWeekly != 0) record.StoreStatsWeekly(addToWeekly);
    // A win outranks an unfinished match. A finished loss raises neither counter and shows only in
    // NUM_PLAYED.
    if (isWin)
        raise(profile.NUM_WIN, 1);
    else if (isUnfinished)
        raise(profile.NUM_UNFINISHED, 1);
    raise(profile.NUM_PLAYED, 1);
    raise(profile.XP, xp);
    // On the disk before the level's bonus goes: a crash that lost the XP would pay the level again.
    record.saveMatchCounters();
    FindUserLevel(true);
    SaveCoinState(coin, true);
    changed.notify();
}

// Returns whether the level changed. The flag governs the bonus as well as the panel: with false,
// a rise is stored and its bonus is not paid by a later call, which finds the level unchanged.
bool AccountDataScript::FindUserLevel(bool canOpenLevelUpPanel) {
    const int level = getLevelFromXP(profile.XP);
    if (level == profile.LEVEL) return false;
    // The first computation replaces the levelNotComputed marker and is no rise, so signing in at
    // level 7 pays nothing, while going from 7 to 8 pays the bonus of 8.
    const bool isRise = profile.LEVEL != PlayerProfile::levelNotComputed && level > profile.LEVEL;
    // Stored before the bonus is paid, since SaveCoinState publishes LEVEL to the room.
    profile.LEVEL = level;
    if (isRise && canOpenLevelUpPanel) {
        hooks.showLevelUp(level, levelUpBonus(level));
        SaveCoinState(levelUpBonus(level), true);
    }
    changed.notify();
    return true;
}

void AccountDataScript::ConnectToPhotonNetwork() {
    // Makes repeated calls harmless: an open or pending connection is left alone.
    if (hooks.gamePauseStatus() || rooms_.isConnected() || rooms_.isConnecting() || !rooms_.canSignIn()) return;
    rooms_.setBackgroundTimeout(backgroundTimeout);
    rooms_.connect(gameVersion);
}

void AccountDataScript::UpdatePhotonCustomProperties() {
    // The Facebook id is shared only for a Facebook login whose photo is not banned; otherwise the
    // others get the placeholder.
    const bool showsPhoto = profile.isFacebookLogin() && !profile.IS_FBOOK_PHOTO_BAN;
    rooms_.setPlayerProperties({
        {"BC_COIN", profile.BC_COIN},
        {"LEVEL", profile.LEVEL},
        {"PLAYFAB_ID", profile.PLAYFAB_ID},
        {"LABEL_DISPLAY_NAME", profile.LABEL_DISPLAY_NAME},
        {"LOGIN_TYPE", std::to_string(static_cast<int>(profile.LOGIN_TYPE))},
        {"FACEBOOK_ID", showsPhoto ? profile.FBOOK_ID : noFacebookId},
    });
}

void AccountDataScript::setDisplayName(std::string name) {
    profile.LABEL_DISPLAY_NAME = std::move(name);
    rooms_.setPlayerProperties({{"DisplayName", profile.LABEL_DISPLAY_NAME}});
    changed.notify();
}

void AccountDataScript::CheckAllDatasIsLoaded() {
    if (!profile.isLoggedIn()) return;
    UpdatePhotonCustomProperties();
    hooks.showLobbyIfWaiting(profile.isDailyWheelPrize);
}

void AccountDataScript::VirtualCurrencyUpdated(int balance) {
    // An unchanged balance is neither published nor stored again, but listeners and the display
    // below are told either way.
    if (balance != profile.BC_COIN) {
        profile.BC_COIN = balance;
        UpdatePhotonCustomProperties();
        record.StoreStats();
    }
    changed.notify();
    hooks.showBalance(profile.BC_COIN);
}

}  // namespace vantorra
