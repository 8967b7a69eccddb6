#pragma once

namespace vantorra {

/// Where the player is headed.
struct LobbyState {
    /// At a table or on the way to one. Only the return to the lobby clears it.
    bool isInGameScreen = false;
    /// The remembered room has been asked for.
    bool isReconnecting = false;
    /// The join under way was picked from a search.
    bool isConnectedFromSearch = false;
};

}  // namespace vantorra
