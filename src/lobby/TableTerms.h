#pragma once

#include <optional>
#include <string>

#include "rules/GameMode.h"
#include "wire/Rooms.h"

// How a table describes itself to the room service, and how it is looked for there.

namespace vantorra {

class LocalizationManager;
class Random;
struct RemoteSettings;

namespace roomKey {
inline constexpr auto stake = "C0";
inline constexpr auto mode = "C1";
/// 1 for a private table, and for a public one whose match has started.
inline constexpr auto isClosed = "C2";
inline constexpr auto version = "C3";
inline constexpr auto deals = "FINISH_NUM";
}  // namespace roomKey

/// A property's number, which may be written as text.
std::optional<int> numberIn(const wire::Value& property);

/// What the creator of a table decides.
struct TableTerms {
    GameMode mode = GameMode::Ihaleli;
    int stake = 0;
    int deals = 1;
    bool isPrivate = false;
    /// Quick play leaves it unsaid.
    std::optional<bool> isChatEnabled;
};

/// The text key of a mode's name; empty for a mode that is not played.
std::string_view modeNameKey(GameMode mode);
int maxPlayersOnRoom(GameMode mode);

wire::RoomOptions roomOption(const TableTerms& terms, const RemoteSettings& remote, const LocalizationManager& texts);
/// Public tables are named by the service.
std::string privateRoomName(const std::string& playerId, Random& random);

/// The highest stake that quick play will sit down to, and the stake of the table that it opens when there is none.
int quickPlayCeiling(int balance, const RemoteSettings& remote);
int quickPlayStake(int balance, const RemoteSettings& remote);

wire::RoomQuery quickPlayQuery(GameMode mode, int balance, const RemoteSettings& remote,
                               const LocalizationManager& texts);
/// The open tables of a mode with a stake from `low` to `high`.
wire::RoomQuery searchQuery(GameMode mode, int low, int high, const RemoteSettings& remote);
/// A tournament's waiting room, which is kept apart from the tables, in the service's default lobby.
wire::RoomQuery tournamentQuery();

}  // namespace vantorra
