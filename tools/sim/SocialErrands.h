#pragma once

#include <string>

#include "sim/Player.h"

// What tests and tours have a player do with other people.
namespace vantorra::sim {

/// A new player in the lobby, who has signed in under `name` and is connected to the chat service.
Player& enterLobbyAs(Player& player, const std::string& name);
/// The operator puts each on the other's list, and their games read it.
void makeFriends(Player& one, Player& other);

/// The path of a friend's row in the open friend list, once that has loaded.
std::string friendRow(Player& player, const std::string& friendId);
/// Opens the all-time leaderboard, and there the card of that player.
void openCardFromLeaderboard(Player& player, const std::string& playerId);
/// At a table that waits for players: opens the friend list, and invites.
void inviteToTable(Player& player, const std::string& friendId);

}  // namespace vantorra::sim
