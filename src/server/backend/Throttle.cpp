/*
 * Keeps two kinds of record: buckets of tokens that refill with time, and books of failures that
 * set a wait. A sign-in first goes through `holdSignIn`, which takes a token and a waiting place,
 * and then needs one `countSignIn` to free that place and book the outcome. The caller passes in
 * the time, so nothing here reads a clock. Buckets and failures are made on first use and leave
 * through `forgetOld`.
 */
#include "server/backend/Throttle.h"

#include <algorithm>

namespace vantorra::server {
namespace {

using namespace std::chrono_literals;

/// A stranger's failures, and his share of an allowance, are forgotten this long after his last try.
constexpr auto failureMemory = std::chrono::duration_cast<Throttle::Time>(1h);
/// An owner's address is trusted for this long after his last sign-in from it.
constexpr auto trustMemory = std::chrono::duration_cast<Throttle::Time>(std::chrono::days(30));
constexpr std::size_t knownAddressesPerAccount = 4;
constexpr auto firstWait = 1s;

template <class Book, class IsSpent>
void forgetWhere(Book& book, IsSpent isSpent) {
    std::erase_if(book, [&](const auto& entry) { return isSpent(entry.second); });
}

}  // namespace

// The refill is worked out on demand, without a timer. With a burst of 60 and 600 an hour, a
// bucket left at 10 three minutes ago now holds 10 + 0.05 * 600 = 40; after an hour it is capped
// at 60.
double Throttle::tokensOf(const Bucket& bucket, const Allowance& allowance, Time now) {
    const double hours = std::chrono::duration<double, std::ratio<3600>>(now - bucket.filled).count();
    return std::min<double>(allowance.burst, bucket.tokens + hours * allowance.perHour);
}

bool Throttle::take(Buckets& buckets, const Allowance& allowance, const std::string& address, Time now, double cost) {
    // A new address starts with a full bucket; `try_emplace` leaves an existing one as it is.
    Bucket& bucket = buckets.try_emplace(address, Bucket{static_cast<double>(allowance.burst), now}).first->second;
    bucket.tokens = tokensOf(bucket, allowance, now);
    // Moves together with `tokens`, also when the request is then refused: otherwise the same
    // stretch of time would be credited twice.
    bucket.filled = now;
    if (bucket.tokens < cost) return false;
    bucket.tokens -= cost;
    return true;
}

void Throttle::giveBackNewAccount(const std::string& address, Time now) {
    const auto found = accounts_.find(address);
    // `forgetOld` drops a bucket only when it is full, and a full one has no room for a token
    // given back.
    if (found == accounts_.end()) return;
    Bucket& bucket = found->second;
    bucket.tokens = std::min<double>(options_.newAccounts.burst, tokensOf(bucket, options_.newAccounts, now) + 1);
    bucket.filled = now;
}

int Throttle::waitingSignInsOf(std::string_view address) const {
    const auto found = waiting_.find(address);
    return found == waiting_.end() ? 0 : found->second;
}

std::optional<Throttle::Time> Throttle::waitBeforeSignIn(const std::string& address, const std::string& account,
                                                         Time now) const {
    // The two waits run side by side and the later end counts. If the address must wait until 10 s
    // and the account until 40 s, then at 5 s the answer is 35 s, but 5 s from an address known to
    // the account.
    Time until{};
    if (const auto found = addressFailures_.find(address); found != addressFailures_.end())
        until = found->second.waitUntil;
    if (const auto found = accountFailures_.find(account);
        found != accountFailures_.end() && !isKnownAddress(account, address))
        until = std::max(until, found->second.waitUntil);
    return until > now ? std::optional(until - now) : std::nullopt;
}

std::optional<Throttle::Time> Throttle::holdSignIn(const std::string& address, const std::string& account, Time now) {
    if (const auto wait = waitBeforeSignIn(address, account, now)) return wait;
    int& waiting = waiting_[address];
    // The place is checked before the token is taken, so a sign-in refused for want of a place
    // costs no allowance.
    if (waiting >= options_.waitingSignIns || !take(signIns_, options_.signIns, address, now)) {
        // `waiting_[address]` may just have made this entry; left at 0, it would be counted by
        // `addressesWaiting`.
        if (waiting == 0) waiting_.erase(address);
        return Time{};
    }
    ++waiting;
    return std::nullopt;
}

void Throttle::countSignIn(const std::string& address, const std::string& account, std::optional<bool> hasFailed,
                           Time now) {
    if (const auto waiting = waiting_.find(address); waiting != waiting_.end() && --waiting->second <= 0)
        waiting_.erase(waiting);
    if (!hasFailed) return;
    if (*hasFailed) {
        fail(addressFailures_, address, options_.longestWaitOfAddress, now);
        fail(accountFailures_, account, options_.longestWaitOfAccount, now);
        return;
    }
    // A stranger's own account would clear his address's failures too: they are left to be forgotten with time.
    auto& known = knownAddresses_[account];
    // Moves the address to the end, so that the front is the one unused for longest. From A B C D,
    // a sign-in from B gives A C D B, and one from E then drops A.
    std::erase_if(known, [&](const KnownAddress& entry) { return entry.address == address; });
    known.push_back({address, now});
    if (known.size() > knownAddressesPerAccount) known.erase(known.begin());
}

void Throttle::fail(FailureBook& book, const std::string& key, std::chrono::seconds longestWait, Time now) {
    Failures& failures = book[key];
    ++failures.count;
    failures.last = now;
    // With 5 free failures, the sixth gives 0 doublings and a wait of 1 s, the ninth gives 3 and 8
    // s.
    const int doublings = failures.count - options_.freeFailures - 1;
    if (doublings < 0) return;
    const Time longest = longestWait;
    Time wait = firstWait;
    // Stopping at the longest wait keeps a large count from overflowing `wait`. For a longest of
    // 60 s it ends at 64 s, which is cut to 60 below.
    for (int i = 0; i < doublings && wait < longest; ++i) wait *= 2;
    failures.waitUntil = now + std::min(wait, longest);
}

bool Throttle::isKnownAddress(const std::string& account, std::string_view address) const {
    const auto found = knownAddresses_.find(account);
    return found != knownAddresses_.end() &&
           std::ranges::any_of(found->second, [&](const KnownAddress& entry) { return entry.address == address; });
}

void Throttle::forgetOld(Time now) {
    const auto isSpent = [&](const Failures& failures) {
        // The second condition matters when the options allow waits longer than the failure
        // memory: such a wait is served in full before its record goes.
        return now - failures.last > failureMemory && now >= failures.waitUntil;
    };
    forgetWhere(addressFailures_, isSpent);
    forgetWhere(accountFailures_, isSpent);
    // A full bucket is as good as none.
    const auto forgetFull = [&](Buckets& buckets, const Allowance& allowance) {
        forgetWhere(buckets, [&](const Bucket& bucket) { return tokensOf(bucket, allowance, now) >= allowance.burst; });
    };
    forgetFull(signIns_, options_.signIns);
    forgetFull(accounts_, options_.newAccounts);
    forgetFull(mails_, options_.supportMails);
    forgetFull(written_, options_.writtenBytes);
    // `isKnownAddress` compares no times, so trust lasts until this step removes the address.
    // Accounts left with no address are dropped after it.
    for (auto& entry : knownAddresses_)
        std::erase_if(entry.second, [&](const KnownAddress& known) { return now - known.lastSignIn > trustMemory; });
    forgetWhere(knownAddresses_, [](const std::vector<KnownAddress>& known) { return known.empty(); });
}

}  // namespace vantorra::server
