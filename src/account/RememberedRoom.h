#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantorra {

class Clock;
class Preferences;
class Random;

/// The room of the match in progress, kept on the device so that a player who drops out can come back to it.
class RememberedRoom {
public:
    RememberedRoom(Preferences& preferences, const Clock& clock) : preferences_(preferences), clock_(clock) {}

    std::optional<std::string> name() const;

    /// What he paid for that match. The room may play for less by the time he is back.
    std::optional<int> stake() const;

    /// A match starts in this room now.
    void remember(std::string_view roomName, int stake);
    /// Keeps the start time, under a name that no room has: the next rejoin fails, and the match goes on alone.
    void pointAtMissingRoom(std::string_view playerId, Random& random);
    void forget();

    /// Forgets a match that started more than 30 minutes ago.
    void checkTimeForReconnecting();

private:
    Preferences& preferences_;
    const Clock& clock_;
};

}  // namespace vantorra
