#pragma once

#include <map>
#include <memory>
#include <string>

#include "server/Host.h"
#include "server/Session.h"
#include "server/rooms/Room.h"

namespace vantorra::server {

/// The clients of one game version and their rooms. They meet nobody else.
struct Realm {
    std::string version;
    int online = 0;
    std::map<std::string, Room, std::less<>> rooms;  ///< none is empty
};

class RoomService {
public:
    RoomService(Host& host, AccountLookup accountOf, int maxUsers)
        : host_(host), accountOf_(std::move(accountOf)), maxUsers_(maxUsers) {}

    /// Only links that have signed in count, so that a crowd of strangers keeps no player out.
    bool isFull() const { return users_ >= maxUsers_; }
    std::unique_ptr<Session> admit(Peer& peer, const std::string& version);

private:
    friend class RoomSession;

    void release(Realm& realm);
    /// Counts the link as a user while it is signed in.
    void countSignIn(bool wasSignedIn, bool isSignedIn) { users_ += int(isSignedIn) - int(wasSignedIn); }
    std::string newRoomName();

    Host& host_;
    AccountLookup accountOf_;
    int maxUsers_;
    int users_ = 0;                        ///< signed-in links
    std::map<std::string, Realm> realms_;  ///< none is empty
};

}  // namespace vantorra::server
