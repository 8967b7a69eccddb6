#pragma once

#include <string>
#include <string_view>

#include "wire/Backend.h"

namespace vantorra {

class Ui;

/// Who a row of a friend list or of a leaderboard stands for.
struct PlayerIdentity {
    std::string PlayFabID;
    /// "undefined" for a guest; empty for a player who keeps his photo to himself.
    std::string facebookID;
    std::string fullName;

    bool isGuest() const { return facebookID == wire::undefinedField; }
};

/// A guest's name whole; of any other the first word, or the first two if there are more than two.
std::string shortName(std::string_view name);

/// On a leaderboard: the short name. A guest goes by the end of his backend id.
std::string boardName(const PlayerIdentity& player, const Ui& ui);
/// The same in the friend list, which has the first word only.
std::string friendName(const PlayerIdentity& player, const Ui& ui);

}  // namespace vantorra
