/*
 * Gives an operator direct reads and writes of the stores, mostly through three helpers that wrap
 * a small lambda in a transaction. Calls about one account go through `readAccount` or
 * `changeAccount`, which check that the account exists before the lambda runs. Calls about the
 * whole server use `read`, which has no account to check. Title data is the exception: it is
 * changed under the stores' mutex and not through `transact`.
 */
#include "server/BackOffice.h"

#include "server/Stores.h"

namespace vantorra::server {
namespace {

template <class Query>
auto read(Stores& stores, Query query) {
    // `decltype` does not run the query; it only names the type. That type must be default
    // constructible and assignable, because the value is filled in later.
    decltype(query()) result;
    // The lambda writes to a local by reference, so `transact` must be done with it by the time it
    // returns.
    stores.transact([&] { result = query(); });
    return result;
}

template <class Query>
auto readAccount(Stores& stores, const std::string& accountId, Query query) {
    return read(stores, [&] {
        // The check shares the query's transaction and comes first: when it throws, the query is
        // not run and the exception reaches the operator in place of a result.
        stores.accounts.requireExisting(accountId);
        return query();
    });
}

// Whatever `change` returns is dropped, so a change can report failure only by throwing.
template <class Change>
void changeAccount(Stores& stores, const std::string& accountId, Change change) {
    stores.transact([&] {
        stores.accounts.requireExisting(accountId);
        change();
    });
}

}  // namespace

void BackOffice::setTitleData(const std::string& key, const std::optional<std::string>& value) {
    const std::scoped_lock lock(stores_.mutex);
    // An empty string is a value like any other and is stored; only `nullopt` erases the key.
    if (value)
        stores_.titleData[key] = *value;
    else
        stores_.titleData.erase(key);
}

int BackOffice::balance(const std::string& accountId) const {
    // A const method can still open a transaction, because constness does not reach through the
    // reference member `stores_`.
    return readAccount(stores_, accountId, [&] { return stores_.wallets.balance(accountId).coins; });
}

void BackOffice::setBalance(const std::string& accountId, int coins) {
    changeAccount(stores_, accountId, [&] { stores_.wallets.set(accountId, coins); });
}

void BackOffice::setBanned(const std::string& accountId, bool isBanned) {
    changeAccount(stores_, accountId, [&] { stores_.bans.set(accountId, isBanned); });
}

void BackOffice::addFriend(const std::string& accountId, const std::string& friendId) {
    changeAccount(stores_, accountId, [&] { stores_.friends.add(accountId, friendId); });
}

std::optional<std::string> BackOffice::userData(const std::string& accountId, std::string_view key) const {
    return readAccount(stores_, accountId, [&] { return stores_.records.get(accountId, key); });
}

void BackOffice::setUserData(const std::string& accountId, std::string_view key, std::string_view value) {
    changeAccount(stores_, accountId, [&] { stores_.records.set(accountId, key, value); });
}

std::optional<int> BackOffice::statistic(const std::string& accountId, std::string_view name) const {
    return readAccount(stores_, accountId, [&] { return stores_.statistics.get(accountId, name); });
}

std::string BackOffice::contactEmail(const std::string& accountId) const {
    return readAccount(stores_, accountId, [&] { return stores_.accounts.contactEmail(accountId); });
}

std::vector<LoggedEvent> BackOffice::events(EventChannel channel) const {
    return read(stores_, [&] { return stores_.archive.events(channel); });
}

std::vector<Mail> BackOffice::mails() const {
    return read(stores_, [&] { return stores_.archive.mails(); });
}

std::vector<PlayerReport> BackOffice::reports() const {
    return read(stores_, [&] { return stores_.archive.reports(); });
}

std::map<std::string, std::string> BackOffice::storedObjects() const {
    return read(stores_, [&] { return stores_.archive.objects(); });
}

std::size_t BackOffice::devicesWatchedForPushes() const {
    // Takes the same path through `transact` as the archive reads, though it asks for a count and
    // no stored data.
    return read(stores_, [&] { return stores_.pushes.watched(); });
}

}  // namespace vantorra::server
