/*
 * Chooses the name shown for a player: a shortened Facebook name, or else a guest name made from
 * the end of the player's ID.
 */
#include "lobby/DisplayName.h"

#include "account/PlayerProfile.h"
#include "platform/device/Locale.h"

namespace vantorra {
namespace {

constexpr std::size_t guestDigits = 4;

std::string guestName(const std::string& playerId) {
    if (playerId.empty()) return {};
    // "AB12CD34" gives "Misafir_CD34". The min keeps the start from dropping below zero, so an ID
    // of under four characters is used whole.
    return "Misafir_" + playerId.substr(playerId.size() - std::min(playerId.size(), guestDigits));
}

std::string shortName(std::string_view fullName) {
    // A blank name becomes "NONAME A.", while "Ada Mary Stone" becomes "Ada S." and "Ada" becomes
    // "Ada A.".
    if (fullName.find_first_not_of(' ') == std::string_view::npos) fullName = "NONAME A";
    const std::string first(fullName.substr(0, fullName.find(' ')));
    // A name of one word is its own last part.
    const std::string initial(firstCharacters(fullName.substr(fullName.rfind(' ') + 1), 1));
    return initial.empty() ? first : first + " " + initial + ".";
}

}  // namespace

std::string displayName(const PlayerProfile& profile) {
    return profile.isFacebookLogin() ? shortName(profile.FBOOK_NAME) : guestName(profile.PLAYFAB_ID);
}

}  // namespace vantorra
