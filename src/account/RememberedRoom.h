#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vantorra {

class Clock;
class EncryptedPreferences;
class Preferences;
class Random;

/// The room of the match in progress, kept on the device so that a player who drops out can come back to it.
class RememberedRoom {
public:
    RememberedRoom(Preferences& preferences, EncryptedPreferences& encrypted, const Clock& clock)
        : preferences_(preferences), encrypted_(encrypted), clock_(clock) {}

    /// No game that the device keeps is longer.
    static constexpr std::size_t mostGameLength = 4096;

    std::optional<std::string> name() const;

    /// What he paid for that match. The room may play for less by the time he is back.
    std::optional<int> stake() const;

    /// A match starts in this room now.
    void remember(std::string_view roomName, int stake);
    /// A key for the stake of the match, under which the backend books it once. It is kept until the backend has
    /// answered, so that a game that died before the answer can send it again.
    std::string oweStake();
    std::optional<std::string> owedStake() const;
    void onStakeAnswered(std::string_view key);
    /// Keeps the start time, under a name that no room has: the next rejoin fails, and the match goes on alone.
    void pointAtMissingRoom(std::string_view playerId, Random& random);
    /// Forgets the game with the room.
    void forget();

    /// The match as it stands, in the table's words, so that it outlives the process. Kept only while a room is
    /// remembered; a longer one is not kept, and the one before it is dropped.
    void keepGame(std::string_view game);
    void dropGame();
    /// Empty when none is kept, or the one kept is damaged.
    std::optional<std::string> game() const;

    /// Forgets a match that started more than 30 minutes ago.
    void checkTimeForReconnecting();

private:
    Preferences& preferences_;
    EncryptedPreferences& encrypted_;
    const Clock& clock_;
};

}  // namespace vantorra
