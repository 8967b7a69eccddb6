#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "server/Host.h"
#include "server/Session.h"
#include "server/rooms/Allowances.h"
#include "server/rooms/ClosedRooms.h"
#include "server/rooms/Room.h"
#include "server/rooms/RoomIndex.h"

namespace vantorra::server {

/// The clients of one game version and their rooms. They meet nobody else.
struct Realm {
    std::string version;
    int online = 0;
    std::map<std::string, Room, std::less<>> rooms;  ///< none is empty
    RoomIndex index;                                 ///< of `rooms`
};

class RoomService {
public:
    /// Signed-in links of one account. A link is in one room at most, so this bounds the rooms that an account holds
    /// open too. A device has one link; the rest are those of a player come back before his old links timed out.
    static constexpr int maxLinksPerAccount = 8;
    /// Signed-in links from one address (an IPv6 network counts as one), unless the host says otherwise: room enough
    /// for a house or a café of players.
    static constexpr int defaultLinksPerAddress = 256;

    /// Joins of rooms that are not there: so many at once, then one more every so long. A private table is one of
    /// 90,000 names of its creator's, so that an address trying them needs a day to find it by half.
    struct FailedJoins {
        int atOnce;
        std::chrono::milliseconds refill;
    };
    static constexpr FailedJoins failedJoinsOfLink{10, std::chrono::seconds(6)};
    static constexpr FailedJoins failedJoinsOfAccount{20, std::chrono::seconds(6)};
    static constexpr FailedJoins failedJoinsOfAddress{60, std::chrono::seconds(2)};

    RoomService(Host& host, AccountLookup accountOf, int maxUsers, int linksPerAddress = defaultLinksPerAddress)
        : host_(host), accountOf_(std::move(accountOf)), maxUsers_(maxUsers), linksPerAddress_(linksPerAddress) {}

    /// Only links that have signed in count, so that a crowd of strangers keeps no player out.
    bool isFull() const { return users_ >= maxUsers_; }
    /// `address` is empty for a link from inside the process, which no limit by address holds back.
    std::unique_ptr<Session> admit(Peer& peer, const std::string& version, std::string address = {});

private:
    friend class RoomSession;

    void release(Realm& realm);
    /// Whether the account may take one more link from the address.
    bool maySignIn(const std::string& account, const std::string& address) const;
    /// Counts the link under its account and address while it is signed in; an empty account is none.
    void countSignIn(const std::string& wasAccount, const std::string& isAccount, const std::string& address);
    std::string newRoomName();

    Host& host_;
    AccountLookup accountOf_;
    int maxUsers_;
    int linksPerAddress_;
    int users_ = 0;                        ///< signed-in links
    std::map<std::string, Realm> realms_;  ///< none is empty
    std::unordered_map<std::string, int> linksOfAccount_;
    std::unordered_map<std::string, int> linksOfAddress_;
    ClosedRooms closedRooms_;
    /// Joins of a room that is not there, by link, account and address: private tables are not found by trying.
    Allowances failedJoinsOfAccount_{failedJoinsOfAccount.atOnce, failedJoinsOfAccount.refill};
    Allowances failedJoinsOfAddress_{failedJoinsOfAddress.atOnce, failedJoinsOfAddress.refill};
};

}  // namespace vantorra::server
