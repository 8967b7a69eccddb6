#pragma once

#include "table/PhotonInGameScript.h"

namespace vantorra {

/// The plain table, from which the other variants differ.
class PhotonInGameIhaleliScript final : public PhotonInGameScript {
public:
    PhotonInGameIhaleliScript();

    const VariantRules& rules() const override;
    std::unique_ptr<GameLogicManager> makeGameLogic(const GameLogicManager::Setup& setup) const override;
};

}  // namespace vantorra
