/*
 * Sends coin changes to the backend and keeps the device's lists of unfinished ones in step with
 * the answers. Adds and stakes are listed under a key before their request goes, and leave the
 * list when they are booked, so a crash in between leaves them to be sent again under the same
 * key. Plain subtractions carry no key and are not listed. Every change first sends the stakes
 * still owed, and each booked balance goes to the owner only if the same player is still logged
 * in.
 */
#include "account/CoinWallet.h"

#include <cstdlib>
#include <limits>

#include "account/BackendErrors.h"
#include "account/OfflineCoins.h"
#include "account/PlayerProfile.h"
#include "platform/device/Clock.h"
#include "platform/device/Preferences.h"
#include "platform/services/BackendClient.h"
#include "wire/Backend.h"

namespace vantorra {
namespace {

constexpr int maxCoins = std::numeric_limits<int>::max();

int magnitude(int number) {
    // The lowest int has no positive counterpart, so it is raised by one first: -2147483648 gives
    // 2147483647.
    return std::abs(std::max(number, -maxCoins));
}

}  // namespace

CoinWallet::CoinWallet(const PlayerProfile& profile, OfflineCoins& offlineCoins, const Preferences& device,
                       BackendClient& backend, const Clock& clock, const Log& log, std::function<void(int)> onBalance)
    : profile_(profile),
      offlineCoins_(offlineCoins),
      device_(device),
      backend_(backend),
      clock_(clock),
      log_(log),
      onBalance_(std::move(onBalance)) {}

void CoinWallet::change(int coin) {
    sendOwedStakes();
    // With a full balance an add is cut to 0, and then neither branch sends anything.
    const int amount = cutToFit(coin);
    if (amount > 0) addOrOwe({"", amount});
    if (amount < 0) subtract(magnitude(amount), {}, {});
}

void CoinWallet::subtractOnce(int coins, const std::string& key, std::function<void()> onAnswered) {
    // The key is marked as awaited before the owed stakes are sent. Without that, sendOwedStakes
    // would find this stake on the list and send it as well.
    if (!subtractionsAwaited_.insert(key).second) return;
    offlineCoins_.oweStake(profile_.PLAYFAB_ID, {key, coins});
    // The older ones first; this one, awaited already, is not among them.
    sendOwedStakes();
    subtract(coins, key, std::move(onAnswered));
}

void CoinWallet::sendOwedStakes() {
    for (const CoinAdd& stake : offlineCoins_.stakesOwedBy(profile_.PLAYFAB_ID)) {
        if (subtractionsAwaited_.insert(stake.key).second) subtract(stake.coins, stake.key, {});
    }
}

void CoinWallet::subtract(int coins, const std::string& key, std::function<void()> onAnswered) {
    // Runs for either outcome, so the running total and the awaited keys go back to what they were
    // before the request.
    const auto answered = [this, coins, key, onAnswered = std::move(onAnswered)] {
        beingSubtracted_ -= coins;
        subtractionsAwaited_.erase(key);
        if (onAnswered) onAnswered();
    };
    // Holds the id of the player who owed the stake, as the profile may belong to another by the
    // time of the answer.
    const auto settled = [this, key, playerId = profile_.PLAYFAB_ID] {
        if (!key.empty()) offlineCoins_.onStakeSettled(playerId, key);
    };
    const auto onBooked = [answered, settled, takeBalance = balanceHandler()](int balance) {
        // The stake leaves the list before its key stops being awaited. The other way round,
        // onAnswered would still see it counted by beingSubtracted, and a coin request made there
        // would send it again.
        settled();
        answered();
        takeBalance(balance);
    };
    const auto onFailed = [this, answered, settled](const ServiceError& error) {
        // The backend has decided on this one; any other failure may have booked it, or may not.
        if (error.name == wire::error::insufficientFunds) settled();
        answered();
        OnPlayFabError(log_)(error);
    };
    // Counted before sending, so that an answer has something to take off whenever it comes.
    beingSubtracted_ += coins;
    device_.flush();
    if (key.empty()) return backend_.subtractCoins(coins, {lifetime_, onBooked, onFailed});
    backend_.subtractCoinsOnce(coins, key, {lifetime_, onBooked, onFailed});
}

std::int64_t CoinWallet::beingSubtracted() const {
    std::int64_t coins = beingSubtracted_;
    for (const CoinAdd& stake : offlineCoins_.stakesOwedBy(profile_.PLAYFAB_ID)) {
        // Awaited stakes are in the running total already. With 300 awaited and another stake of
        // 200 listed but not awaited, the result is 500.
        if (!subtractionsAwaited_.contains(stake.key)) coins += stake.coins;
    }
    return coins;
}

void CoinWallet::addOnce(int coin, const std::string& key, std::function<void(bool)> done) {
    sendOwedStakes();
    const auto onBooked = [done, takeBalance = balanceHandler()](int balance) {
        takeBalance(balance);
        done(true);
    };
    const auto onFailed = [this, done](const ServiceError& error) {
        OnPlayFabError(log_)(error);
        done(false);
    };
    device_.flush();
    backend_.addCoins(coin, key, {lifetime_, onBooked, onFailed});
}

void CoinWallet::payOfflineCoins() {
    for (const CoinAdd& add : offlineCoins_.takeOwed(profile_.PLAYFAB_ID)) addOrOwe(add);
}

void CoinWallet::refresh() {
    backend_.loadBalance({lifetime_, balanceHandler(), OnPlayFabError(log_)});
}

CoinAdd CoinWallet::promise(int coins, std::string key) {
    CoinAdd add{key.empty() ? makeKey() : std::move(key), coins};
    // Listed without a request; addOrOwe later sends it under the same key and does not list it
    // twice.
    offlineCoins_.onSent(profile_.PLAYFAB_ID, add);
    return add;
}

void CoinWallet::addOrOwe(CoinAdd add) {
    sendOwedStakes();
    if (add.key.empty()) add.key = makeKey();
    const std::string playerId = profile_.PLAYFAB_ID;
    const auto onBooked = [this, add, playerId, takeBalance = balanceHandler()](int balance) {
        offlineCoins_.onBooked(playerId, add);
        takeBalance(balance);
    };
    const auto OnPlayFabErrorAddCoin = [this, add, playerId](const ServiceError& error) {
        OnPlayFabError(log_)(error);
        offlineCoins_.onFailed(playerId, add);
    };
    offlineCoins_.onSent(playerId, add);
    device_.flush();
    backend_.addCoins(add.coins, add.key, {lifetime_, onBooked, OnPlayFabErrorAddCoin});
}

std::string CoinWallet::makeKey() {
    // The counter keeps keys apart when the clock gives the same time twice.
    return fmt::format("add-{}-{}", clock_.now().time_since_epoch().count(), ++keysMade_);
}

int CoinWallet::cutToFit(int coin) const {
    // A balance of 2147483000 leaves room for 647, so an add of 1000 becomes 647. Room is never
    // below 0, so subtractions pass unchanged.
    const int room = maxCoins - magnitude(profile_.BC_COIN);
    if (coin <= room) return coin;
    log_.warning("coin cannot be more than max value");
    return room;
}

std::function<void(int)> CoinWallet::balanceHandler() const {
    // Another account may have logged in by the time the answer comes.
    return [this, playerId = profile_.PLAYFAB_ID](int balance) {
        if (playerId == profile_.PLAYFAB_ID) onBalance_(balance);
    };
}

}  // namespace vantorra
