#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rules/GameMode.h"
#include "table/TableExit.h"

namespace vantorra {

class PhotonInGameScript;

/// A running game as the device keeps it between runs: a JSON array whose first values are the format and the mode.
std::string storedGameText(const SavedGame& saved);

/// The variant of a stored game, so that its script can read the rest.
std::optional<GameMode> storedGameMode(std::string_view text);

/// Empty unless the text holds, within the rules of `script`'s variant, a game that can be played on.
std::optional<SavedGame> readStoredGame(std::string_view text, const PhotonInGameScript& script);

}  // namespace vantorra
