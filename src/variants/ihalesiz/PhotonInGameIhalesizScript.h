/*
 * Declares the variant's table script, which consults the remote settings to choose its rules.
 */
#pragma once

#include "table/PhotonInGameScript.h"

namespace vantorra {

// Enough here, as the class only holds a reference.
struct RemoteSettings;

/// Its state block ends with the four declarations.
class PhotonInGameIhalesizScript final : public PhotonInGameScript {
public:
    explicit PhotonInGameIhalesizScript(const RemoteSettings& remote);

    const VariantRules& rules() const override;
    std::unique_ptr<GameLogicManager> makeGameLogic(const GameLogicManager::Setup& setup) const override;
    void writeBlockEnd(wire::Value::Array& arguments, const Deal& deal) const override;
    void readBlockEnd(ArgumentReader& reader, GameState& game) const override;

private:
    // Not owned: the settings must outlive this object, since rules() reads them each time.
    const RemoteSettings& remote_;
};

}  // namespace vantorra
