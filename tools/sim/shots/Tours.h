#pragma once

#include "sim/shots/Studio.h"

namespace vantorra::sim {

/// Taps through every screen and dialog and saves each as a picture. False if a tour got stuck or a text is at fault.
bool takeShots(const ShotOptions& options);

// Each tour starts in a fresh world, and photographs one part of the game.

// login
void tourLogin(Studio& studio);
void tourLoginNotices(Studio& studio);

// lobby
void tourLobby(Studio& studio);
void tourRooms(Studio& studio);
void tourWheel(Studio& studio);
void tourTournament(Studio& studio);

// table
void tourIhaleli(Studio& studio);
void tourVictory(Studio& studio);
void tourTableTroubles(Studio& studio);
void tourIhalesiz(Studio& studio);
void tourEsli(Studio& studio);
void tourGommeli(Studio& studio);

// social
void tourFriends(Studio& studio);
void tourChatAndGifts(Studio& studio);

// shop
void tourShop(Studio& studio);
void tourOffer(Studio& studio);
void tourAds(Studio& studio);
void tourSupport(Studio& studio);

}  // namespace vantorra::sim
