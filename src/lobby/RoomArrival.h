#pragma once

#include "lobby/TableTerms.h"
#include "platform/services/RoomListener.h"

namespace vantorra {

class AccountDataScript;
class FireBaseManager;
class LobbyNotices;
class PhotonCommonGame;
class Rejoiner;
class RoomClient;
class WaitingRoom;
struct LobbyHooks;
struct LobbyState;

/// Turns a joined room into a table, whichever way it was reached.
class RoomArrival final : public RoomListener {
public:
    RoomArrival(Random& random, RoomClient& rooms, AccountDataScript& account, FireBaseManager& firebase,
                PhotonCommonGame& table, WaitingRoom& waitingRoom, Rejoiner& rejoiner, LobbyNotices& notices,
                LobbyState& state, const LobbyHooks& hooks);

private:
    void onJoinedRoom() override;

    void sitDown(const TableTerms& terms);
    void rejoin(const TableTerms& terms);
    void resumeAlone(const TableTerms& terms);

    /// Empty for a room without a game mode. Any other property that is unsound gives way to a default.
    std::optional<TableTerms> readTerms(const wire::Room& room);
    int readStake(const wire::Value& property);

    Random& random_;
    RoomClient& rooms_;
    AccountDataScript& account_;
    FireBaseManager& firebase_;
    PhotonCommonGame& table_;
    WaitingRoom& waitingRoom_;
    Rejoiner& rejoiner_;
    LobbyNotices& notices_;
    LobbyState& state_;
    const LobbyHooks& hooks_;
};

}  // namespace vantorra
