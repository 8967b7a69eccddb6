#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantorra::server {

/// So many at once, and then so many an hour.
struct Allowance {
    int burst = 0;
    int perHour = 0;
};

/// What strangers may cost the server. The defaults never hold back the players of a whole house behind one address.
struct ThrottleOptions {
    /// By address.
    Allowance signIns{.burst = 60, .perHour = 600};
    Allowance newAccounts{.burst = 200, .perHour = 200};
    Allowance supportMails{.burst = 20, .perHour = 60};
    /// The bytes of the bodies that an address may hand in, but for logins, sign-ins and coin calls: what it may add to
    /// the disk, whatever number of accounts it makes.
    Allowance writtenBytes{.burst = 32 * 1024 * 1024, .perHour = 32 * 1024 * 1024};
    /// Sign-ins that one address may have waiting for their answers.
    int waitingSignIns = 8;
    /// Wrong passwords, from an address or for an account, that cost no wait; each one beyond them makes the next
    /// sign-in wait, 1 s at first and twice as long each time, up to the longest.
    int freeFailures = 5;
    std::chrono::seconds longestWaitOfAddress{15 * 60};
    /// Short, as a stranger can make the owner wait too: only at an address that the owner has not signed in from.
    std::chrono::seconds longestWaitOfAccount{60};
};

/// Counts what each address asks for, and the failed sign-ins of each address and account, on the server's clock.
/// It belongs to the core's thread.
class Throttle {
public:
    using Time = std::chrono::milliseconds;

    explicit Throttle(const ThrottleOptions& options) : options_(options) {}

    /// Nothing when a sign-in from `address` for `account` may be heard now, and then it takes one of the address's
    /// allowance and counts as waiting until `countSignIn`. Else how long it should wait, or zero when that is unknown.
    std::optional<Time> holdSignIn(const std::string& address, const std::string& account, Time now);
    /// With the sign-in's answer: `hasFailed` for a wrong password, and nothing when it tells neither way.
    void countSignIn(const std::string& address, const std::string& account, std::optional<bool> hasFailed, Time now);

    /// Takes one of the address's allowance, unless it is used up.
    bool takeSupportMail(const std::string& address, Time now) {
        return take(mails_, options_.supportMails, address, now);
    }
    /// Taken when a login that may make an account arrives, so that logins at once cannot make more than the allowance;
    /// given back when it made none.
    bool takeNewAccount(const std::string& address, Time now) {
        return take(accounts_, options_.newAccounts, address, now);
    }
    void giveBackNewAccount(const std::string& address, Time now);
    bool takeWrittenBytes(const std::string& address, std::size_t bytes, Time now) {
        return take(written_, options_.writtenBytes, address, now, static_cast<double>(bytes));
    }

    int waitingSignInsOf(std::string_view address) const;
    /// The addresses that have sign-ins waiting.
    int addressesWaiting() const { return static_cast<int>(waiting_.size()); }

    /// Forgets what has no more effect, so that memory follows the strangers of the last hour alone.
    void forgetOld(Time now);

private:
    struct Bucket {
        double tokens = 0;
        Time filled{};
    };
    using Buckets = std::map<std::string, Bucket, std::less<>>;

    struct Failures {
        int count = 0;
        Time last{};
        Time waitUntil{};
    };
    using FailureBook = std::map<std::string, Failures, std::less<>>;

    static double tokensOf(const Bucket& bucket, const Allowance& allowance, Time now);
    std::optional<Time> waitBeforeSignIn(const std::string& address, const std::string& account, Time now) const;
    bool take(Buckets& buckets, const Allowance& allowance, const std::string& address, Time now, double cost = 1);
    void fail(FailureBook& book, const std::string& key, std::chrono::seconds longestWait, Time now);
    bool isKnownAddress(const std::string& account, std::string_view address) const;

    ThrottleOptions options_;
    Buckets signIns_;
    Buckets accounts_;
    Buckets mails_;
    Buckets written_;
    FailureBook addressFailures_;
    FailureBook accountFailures_;
    struct KnownAddress {
        std::string address;
        Time lastSignIn{};
    };

    /// The addresses from which each account signed in last, newest last.
    std::map<std::string, std::vector<KnownAddress>, std::less<>> knownAddresses_;
    std::map<std::string, int, std::less<>> waiting_;
};

}  // namespace vantorra::server
