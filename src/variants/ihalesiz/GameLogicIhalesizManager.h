/*
 * Adapts the shared game logic to declarations, taking a seat's contract from its own entry in the
 * auction.
 */
#pragma once

#include "table/GameLogicManager.h"

namespace vantorra {

/// Every seat plays against its own declaration.
class GameLogicIhalesizManager final : public GameLogicManager {
public:
    using GameLogicManager::GameLogicManager;

    std::optional<int> contractOf(Seat seat) const override { return deal().auction.playerIhaleDatas[seat]; }
    // The first to declare has nothing to read yet, so only later panels wait.
    Seconds bidPanelDelay() const override { return deal().auction.ihaleCount == 0 ? 0s : timeToReadDeclaration; }
    bool hasTurnSound() const override { return false; }

private:
    static constexpr Seconds timeToReadDeclaration = 700ms;
};

}  // namespace vantorra
