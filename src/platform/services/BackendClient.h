#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/Device.h"
#include "platform/services/ServiceCaller.h"

namespace vantorra {

/// Title data, a player record, or an event's tags.
using TextMap = std::map<std::string, std::string, std::less<>>;
using Statistics = std::map<std::string, int, std::less<>>;

/// Who is logged in. The ticket and the token are credentials: never log or store them.
struct AuthenticationContext {
    std::string SESSION_TICKET;
    std::string ENTITY_TOKEN;
    std::string ENTITY_ID;
    std::string ENTITY_TYPE;
};

/// The combined answer of every login.
struct LoginResult {
    std::string playFabId;
    AuthenticationContext context;
    bool newlyCreated = false;
    /// The server's time of this login, as `parseTime` reads it.
    std::string lastLoginTime;
    TextMap titleData;
    /// The player record. A new account's is empty, but present.
    std::optional<TextMap> userData;
    Statistics statistics;
    int coins = 0;
};

struct TelemetryEvent {
    std::string name;
    std::string eventNamespace;
    std::string entityId;
    std::string entityType;
    TextMap customTags;
    std::string payload;
};

/// The client's end of the backend. It keeps the session of the last successful login and sends it with every call.
/// Calls may be answered in any order.
class BackendClient {
public:
    BackendClient(Http& http, const ClientConfig& config);

    /// Each login makes the account of an identity that has none.
    void loginWithDevice(Platform platform, const std::string& deviceId, Reply<LoginResult> reply);
    void loginWithFacebook(const std::string& accessToken, Reply<LoginResult> reply);
    void loginWithApple(const std::string& identityToken, Reply<LoginResult> reply);
    void linkFacebook(const std::string& accessToken, Reply<> reply);

    /// What the room and chat services take as proof of who we are; empty before the first login.
    const std::string& sessionTicket() const { return sessionTicket_; }

    /// The three answer with the newest balance heard of for that account, so a late answer never turns it back.
    /// A non-empty `key` is booked once: an add that repeats it changes nothing, and succeeds.
    void addCoins(int amount, const std::string& key, Reply<int> reply);
    /// Fails with "InsufficientFunds", and takes nothing, when the balance is smaller.
    void subtractCoins(int amount, Reply<int> reply);
    /// Subtracts at most once for `key`, however often it is sent.
    void subtractCoinsOnce(int amount, const std::string& key, Reply<int> reply);
    void loadBalance(Reply<int> reply);

    /// Writes these keys of the player record and leaves the others.
    void updateUserData(const TextMap& data, Reply<> reply);
    void updateStatistics(const Statistics& statistics, Reply<> reply);
    /// Answers with the name as accepted.
    void updateDisplayName(const std::string& name, Reply<std::string> reply);
    void updateContactEmail(const std::string& address, Reply<> reply);

    void writePlayerEvent(const std::string& name, const wire::Value& body, Reply<> reply);
    void writeTelemetryEvents(const AuthenticationContext& context, const std::vector<TelemetryEvent>& events,
                              Reply<> reply);

    /// One-sided: it changes our own list only. Adding a friend again keeps his tag.
    void addFriend(const std::string& friendId, Reply<> reply);
    /// `tag` is one of `wire::friendTag`.
    void setFriendTag(const std::string& friendId, std::string_view tag, Reply<> reply);
    void reportPlayer(const std::string& reporteeId, Reply<> reply);

    /// With a `confirmationMessage`, the device is sent a push that says it.
    void registerForPush(const std::string& deviceToken, const std::string& confirmationMessage, Reply<> reply);

    /// Runs one of `wire::cloudFunction` and answers with the rows of its "returnLogValue".
    void callFunction(std::string_view name, const wire::Value& parameter, Reply<std::vector<std::string>> reply);

private:
    struct Balance {
        int coins = 0;
        std::int64_t version = -1;
    };

    void login(std::string_view kind, const std::string& identity, Reply<LoginResult> reply);
    void callCurrency(std::string_view path, wire::Value body, Reply<int> reply);

    const ClientConfig& config_;
    ServiceCaller caller_;
    std::string sessionTicket_;
    Balance newestBalance_;  ///< of the session in force
};

}  // namespace vantorra
