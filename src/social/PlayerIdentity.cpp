/*
 * Chooses the name to display for a player: guests get a made-up one, others a shortened full
 * name.
 */
#include "social/PlayerIdentity.h"

#include <algorithm>

#include "account/ui/Ui.h"
#include "platform/device/Locale.h"
#include "social/Fields.h"

namespace vantorra {
namespace {

constexpr std::string_view guest = "Misafir";
constexpr std::size_t guestDigits = 5;
/// A name in a message is whatever its sender wrote.
constexpr std::size_t longestName = 60;

// The id "1A2B3C4D" gives the translated word, "_" and "B3C4D". The `min` keeps the start from
// wrapping below zero for ids shorter than five.
std::string guestName(const std::string& playerId, const Ui& ui) {
    return ui.text(guest) + "_" + playerId.substr(playerId.size() - std::min(playerId.size(), guestDigits));
}

}  // namespace

// "Ali Can Demir" becomes "Ali Can", but "Ali Demir" becomes "Ali".
std::string shortName(std::string_view name) {
    name = firstCharacters(name, longestName);
    if (name.find(guest) != std::string_view::npos) return std::string(name);
    const Fields words = splitFields(name, ' ');
    return words.size() > 2 ? words[0] + " " + words[1] : words[0];
}

std::string boardName(const PlayerIdentity& player, const Ui& ui) {
    return player.isGuest() ? guestName(player.PlayFabID, ui) : shortName(player.fullName);
}

std::string friendName(const PlayerIdentity& player, const Ui& ui) {
    return player.isGuest() ? guestName(player.PlayFabID, ui) : splitFields(player.fullName, ' ').front();
}

}  // namespace vantorra
