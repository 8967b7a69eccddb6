#pragma once

#include "lobby/TableTerms.h"
#include "platform/engine/Tasks.h"
#include "platform/services/RoomListener.h"

namespace vantorra {

class AccountDataScript;
class FireBaseManager;
class LobbyNotices;
class PhotonCommonGame;
class RoomClient;
class WaitingRoom;
struct LobbyHooks;
struct LobbyState;

/// Asks the room service for a new table: any that fits, one of the player's own, or one by name. Each request waits
/// until the client is on the master server, and takes the place of one that still waits.
class Matchmaker final : public RoomListener {
public:
    enum class JoinSource { Search, Invitation };

    Matchmaker(Engine& engine, Random& random, RoomClient& rooms, AccountDataScript& account, FireBaseManager& firebase,
               const LocalizationManager& texts, PhotonCommonGame& table, WaitingRoom& waitingRoom,
               LobbyNotices& notices, LobbyState& state, const LobbyHooks& hooks);

    /// Whether the player's properties are published, as any table needs them to be. If not, it reports
    /// "error_photonPlayerPropertiesNotReady_" + `operation`, publishes them again and warns of the connection.
    bool checkPlayerProperties(std::string_view operation);

    /// Quick play: the fullest open table that the player can afford, or else a new one.
    void JoinRandomRoom(GameMode mode);
    /// The caller has checked the player's properties and his balance.
    void createTable(const TableTerms& terms);
    /// Leaves the present table, if any, for good. The caller has checked the player's properties.
    void joinTable(const std::string& roomName, JoinSource source);

    /// Opens the room at once: the client must be on the master server.
    void createRoom(const TableTerms& terms);
    /// Drops a request that still waits.
    void cancel() { tasks_.stopAll(); }

private:
    void onRandomJoinFailed(wire::Refusal refusal) override;
    void onCreatedRoom() override;
    void onCreateRoomFailed(wire::Refusal refusal) override;

    void whenOnMaster(std::function<void()> request);
    void giveUpAloneGame();

    Random& random_;
    RoomClient& rooms_;
    AccountDataScript& account_;
    FireBaseManager& firebase_;
    const LocalizationManager& texts_;
    PhotonCommonGame& table_;
    WaitingRoom& waitingRoom_;
    LobbyNotices& notices_;
    LobbyState& state_;
    const LobbyHooks& hooks_;
    Tasks tasks_;

    /// Of the latest creation request.
    wire::RoomOptions roomOption_;
};

}  // namespace vantorra
