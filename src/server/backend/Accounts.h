#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/store/Database.h"
#include "server/store/Timestamp.h"

namespace vantorra::server {

/// Something that logs in: a device, or a user of the sign-in provider.
struct Identity {
    std::string_view kind;
    std::string externalId;

    /// Holds only a hash of the id, which is the guest's password.
    static Identity ofDevice(std::string_view deviceId);
};

/// What other players may see of an account.
struct PublicProfile {
    Timestamp lastLogin = 0;
    int coins = 0;
    /// Nothing without Facebook.
    std::optional<std::string> facebookId;
    std::string facebookName;
};

/// Who the players are.
class Accounts {
public:
    static constexpr int startingCoins = 5000;

    Accounts(Database& database, Host& host) : database_(database), host_(host) {}

    std::optional<std::string> find(const Identity& identity);
    std::string create(const Identity& identity);
    /// Refuses an identity that has an account, and a second one of its kind.
    void link(const std::string& id, const Identity& identity);

    void requireExisting(const std::string& id);

    Timestamp recordLogin(const std::string& id);
    PublicProfile profile(const std::string& id);

    /// Refuses a name that another account has.
    void setDisplayName(const std::string& id, const std::string& name);
    void setContactEmail(const std::string& id, const std::string& address);
    std::string contactEmail(const std::string& id);

private:
    Database& database_;
    Host& host_;
};

}  // namespace vantorra::server
