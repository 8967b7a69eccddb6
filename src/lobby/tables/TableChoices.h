#pragma once

#include <array>
#include <optional>
#include <vector>

#include "rules/GameMode.h"

// What the arrows of the two table panels offer.

namespace vantorra {

struct RemoteSettings;

/// The numbers of deals that a match can have.
inline constexpr std::array selectableRoundList{1, 2, 3, 5};

/// The variant that an arrow leads to, if any. `step` is -1 or +1.
std::optional<GameMode> neighbouringMode(GameMode mode, int step, bool isGommeliEnabled);

/// The stakes that a table can be opened for. The lowest is always among them, whether affordable or not.
std::vector<int> offeredStakes(int balance, const RemoteSettings& remote);

struct StakeBand {
    int low = 0;
    int high = 0;

    friend bool operator==(const StakeBand&, const StakeBand&) = default;
};

/// The bands that can be searched: first any stake, then the operator's bands, of which the last ends at the balance.
std::vector<StakeBand> stakeBands(int balance, const RemoteSettings& remote);

/// Whether the player should be warned before he sits down to this stake.
bool isHighStake(int stake, int balance, const RemoteSettings& remote);

}  // namespace vantorra
