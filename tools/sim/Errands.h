#pragma once

#include <string>

#include "rules/GameMode.h"
#include "sim/Player.h"

// What many tests and tours have a player do, by taps.
namespace vantorra::sim {

inline constexpr std::string_view guestButton = "PanelLogin/Guest";

/// Taps the guest button, and waits until the login has ended.
void logInAsGuest(Player& player);
/// The same through the sign-in dialog. The e-mail address follows from `name`, so one name is one account.
void logInWithFacebook(Player& player, const std::string& name);
/// Fills in the open sign-in dialog for `name`, and sends it.
void signIn(Player& player, const std::string& name);
/// Until he is logged in and the login screen has gone.
void waitForLogin(Player& player);
/// From the lobby: links a guest's account, or logs a Facebook player out.
void tapFacebookInSettings(Player& player);

/// From the lobby: swipes to the variant, taps its quick play, and waits until he is in a room.
void playNow(Player& player, GameMode mode);
/// The same for a public table of his own at the lowest stake.
/// A number of deals that the dialog does not offer is asked of the lobby directly.
void openTable(Player& player, GameMode mode, int deals);
/// From the lobby: swipes to the variant, and taps a button of its card.
void tapOnVariant(Player& player, GameMode mode, const std::string& button);
/// Opens a tournament's waiting room, as no tap can.
void hostTournament(Player& player);
void waitForRoom(Player& player);

/// A guest quits the game, starts it again later, and logs in.
void comeBackAfter(Player& player, std::chrono::minutes absence);

/// Whether the lobby lies open before him.
bool isInLobby(const Player& player);
/// The backend id of the account that he last logged in to.
std::string accountId(const Player& player);

}  // namespace vantorra::sim
