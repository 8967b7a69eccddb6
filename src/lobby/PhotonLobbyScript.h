#pragma once

#include <optional>

#include "lobby/LobbyConnection.h"
#include "lobby/LobbyHooks.h"
#include "lobby/LobbyState.h"
#include "lobby/Matchmaker.h"
#include "lobby/Rejoiner.h"
#include "lobby/RoomArrival.h"
#include "lobby/WaitingRoom.h"
#include "lobby/view/LobbyNotices.h"
#include "lobby/view/LobbyScreen.h"

namespace vantorra {

/// The lobby: it owns the ways to a table, and decides what the player meets when he enters or comes back.
class PhotonLobbyScript final : private RoomListener {
public:
    PhotonLobbyScript(Ui& ui, const Clock& clock, Random& random, RoomClient& rooms, AccountDataScript& account,
                      OwnPhoto& photo, FireBaseManager& firebase, PhotonCommonGame& table,
                      UIManagerIhaleliIhalesizEsli& tableScreen);
    ~PhotonLobbyScript() override;
    PhotonLobbyScript(const PhotonLobbyScript&) = delete;
    PhotonLobbyScript& operator=(const PhotonLobbyScript&) = delete;

    /// Enters the lobby, and from there the match in progress, the prize wheel or the special offer.
    void ShowPanel(bool useWheelOfFortune);
    /// The end of a login: enters the lobby if the room service was reached first, or as soon as it is reached.
    void showPanelIfWaiting(bool useWheelOfFortune);
    /// The end of a login that enters the lobby in any case, as a Facebook login does once the name is known: at once
    /// on the room service, or as soon as it is reached.
    void showPanelAtLoginEnd(bool useWheelOfFortune);
    /// Gives way to the login screen, dropping out of a table if need be, and waits for the next login.
    void leaveLobby();
    /// The table has been left, or the way to one.
    void onLeftTable(bool isForGood);

    bool isInGameScreen() const { return state.isInGameScreen; }

    LobbyHooks hooks;
    LobbyState state;
    LobbyScreen screen;
    LobbyNotices notices;
    LobbyConnection connection;
    WaitingRoom waitingRoom;
    Matchmaker matchmaker;

private:
    void onConnectedToMaster() override;
    void onDisconnected() override { isPanelWaiting = false; }

    std::array<RoomListener*, 5> listeners();
    void endLogin(bool isEntryDue, bool useWheelOfFortune);
    void openFirstPanel(bool useWheelOfFortune);

    Ui& ui_;
    RoomClient& rooms_;
    AccountDataScript& account_;
    PhotonCommonGame& table_;
    Rejoiner rejoiner_;
    RoomArrival arrival_;

    /// The lobby is due as soon as a login ends.
    bool isPanelWaiting = false;
    /// A login has ended since the last logout; until one has, an arrival on the room service waits for it.
    bool hasLoginEnded_ = false;
    /// The login ended before the room service was reached, as it does whenever it opens the connection with its own
    /// ticket: on arrival the lobby opens as the end of the login would have opened it, with the prize wheel if true.
    std::optional<bool> entryOnArrival_;
    bool isFirstShown = true;
    bool isComingFromInGame = false;
};

}  // namespace vantorra
