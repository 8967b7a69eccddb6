#pragma once

#include "table/PhotonInGameScript.h"

namespace vantorra {

/// It has a message for the exchange, and its state block ends with the four cards that nobody was dealt.
class PhotonInGameGommeliScript final : public PhotonInGameScript {
public:
    PhotonInGameGommeliScript();

    const VariantRules& rules() const override;
    std::unique_ptr<GameLogicManager> makeGameLogic(const GameLogicManager::Setup& setup) const override;
    void writeBlockEnd(wire::Value::Array& arguments, const Deal& deal) const override;
    void readBlockEnd(ArgumentReader& reader, GameState& game) const override;
    bool isExchange(const HandSlotsToChange& slots) const override;
};

}  // namespace vantorra
