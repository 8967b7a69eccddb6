#pragma once

#include "table/PhotonInGameScript.h"

namespace vantorra {

/// Its state block ends with the dummy's seat, and a friend of the master becomes his partner.
class PhotonInGameEsliScript final : public PhotonInGameScript {
public:
    PhotonInGameEsliScript();

    const VariantRules& rules() const override;
    std::unique_ptr<GameLogicManager> makeGameLogic(const GameLogicManager::Setup& setup) const override;
    void writeBlockEnd(wire::Value::Array& arguments, const Deal& deal) const override;
    void readBlockEnd(ArgumentReader& reader, GameState& game) const override;
    std::optional<Seat> seatForFriendOf(Seat master) const override { return master.partner(); }
};

}  // namespace vantorra
