/*
 * Keeps a running account of what one player's balance should be, and compares it with the
 * backend's. Each coin request is noted when it is sent, when it is served and when its answer
 * arrives, because the three can lie far apart or fail to happen. The audit starts from the amount
 * due by the rules and corrects it for changes that the backend has not booked yet.
 */
#include "sim/play/CoinLedger.h"

#include "app/Client.h"
#include "sim/Errands.h"
#include "sim/World.h"
#include "wire/Backend.h"
#include "wire/Json.h"

namespace vantorra::sim {
namespace {

std::optional<CoinAdd> readChange(const wire::HttpRequest& request, std::string_view path) {
    if (!request.url.ends_with(path)) return std::nullopt;
    const wire::Value body = wire::parseJson(request.body).value();
    return CoinAdd{body["Key"].text(), body["Amount"].asInt().value()};
}

std::optional<CoinAdd> readAdd(const wire::HttpRequest& request) {
    return readChange(request, wire::path::addCurrency);
}

std::optional<CoinAdd> readSubtraction(const wire::HttpRequest& request) {
    return readChange(request, wire::path::subtractCurrency);
}

}  // namespace

// The balance at login is both the amount due and the last known answer, so an audit before any
// change finds them equal.
CoinLedger::CoinLedger(const Player& player)
    : player_(player), due_(player.client().account.profile.BC_COIN), lastAnsweredBalance_(static_cast<int>(due_)) {}

void CoinLedger::onSent(const wire::HttpRequest& request) {
    if (const auto add = readAdd(request)) unanswered_[add->key] = add->coins;
    if (const auto subtraction = readSubtraction(request)) {
        if (subtraction->key.empty()) {
            unservedSubtractions_ += subtraction->coins;
        } else if (!bookedSubtractions_.contains(subtraction->key)) {
            // Stored by key, so sending the same subtraction twice before it is served still
            // counts its coins once.
            unservedKeyedSubtractions_[subtraction->key] = subtraction->coins;
        }
        ++unansweredSubtractions_;
        ++progress_.sent;
    }
}

void CoinLedger::onServed(const wire::HttpRequest& request, const wire::HttpResponse& response) {
    const auto add = readAdd(request);
    const auto subtraction = readSubtraction(request);
    // Done before the response is checked: a refused subtraction has been served as well, and is
    // no longer on its way.
    if (subtraction) {
        if (subtraction->key.empty()) {
            unservedSubtractions_ -= subtraction->coins;
        } else {
            unservedKeyedSubtractions_.erase(subtraction->key);
        }
        ++progress_.served;
    }
    if (!response.ok() || !(add || subtraction)) return;
    if (add) booked_.insert(add->key);
    if (subtraction && !subtraction->key.empty()) bookedSubtractions_.insert(subtraction->key);
    const wire::Value answer = wire::parseJson(response.body).value();
    const std::int64_t version = answer["Version"].asInt64().value();
    // An answer that was overtaken by a newer one must not bring back the older balance.
    if (version <= lastAnsweredVersion_) return;
    lastAnsweredVersion_ = version;
    lastAnsweredBalance_ = answer["Balance"].asInt().value();
}

void CoinLedger::onAnswered(const wire::HttpRequest& request) {
    if (const auto add = readAdd(request)) unanswered_.erase(add->key);
    if (readSubtraction(request)) {
        --unansweredSubtractions_;
        ++progress_.answered;
    }
}

// No answer will reach the killed app. The unserved subtractions stay, since the audit still has
// to allow for them.
void CoinLedger::onKilled() {
    unanswered_.clear();
    unansweredSubtractions_ = 0;
}

std::optional<std::string> CoinLedger::audit() const {
    std::map<std::string, int> unbooked;
    for (const CoinAdd& add : player_.client().account.offlineCoins.addsOwedTo(accountId(player_))) {
        unbooked[add.key] = add.coins;
    }
    std::map<std::string, int> keyedSubtractions = unservedKeyedSubtractions_;
    // Merged by key, so a stake that is both on its way and owed by the device is corrected for
    // once.
    for (const CoinAdd& stake : player_.client().account.offlineCoins.stakesOwedBy(accountId(player_))) {
        keyedSubtractions[stake.key] = stake.coins;
    }
    // Due already includes every change. With 100 coins and a stake of 20, due is 80; while that
    // subtraction is unbooked, the backend should still have 80 + 20 = 100. An unbooked add is
    // taken off in the same way.
    std::int64_t expected = due_ + unservedSubtractions_;
    for (const auto& [key, coins] : keyedSubtractions) {
        if (!bookedSubtractions_.contains(key)) expected += coins;
    }
    for (const auto& [key, coins] : unbooked) {
        if (!booked_.contains(key)) expected -= coins;
    }
    const std::int64_t balance = backendBalance();
    if (balance == expected) return std::nullopt;
    return fmt::format("{} has {} coins on the backend, and should have {}", player_.name(), balance, expected);
}

std::int64_t CoinLedger::backendBalance() const {
    World& world = player_.world();
    return world.isOnRealServer() ? lastAnsweredBalance_ : world.backOffice().balance(accountId(player_));
}

}  // namespace vantorra::sim
