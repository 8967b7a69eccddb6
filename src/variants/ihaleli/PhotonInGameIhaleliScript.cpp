/*
 * Plugs the variant into the shared table, overriding only the rules and the game logic.
 */
#include "variants/ihaleli/PhotonInGameIhaleliScript.h"

#include "variants/ihaleli/GameLogicIhaleliManager.h"
#include "variants/ihaleli/IhaleliRules.h"

namespace vantorra {

PhotonInGameIhaleliScript::PhotonInGameIhaleliScript()
    : PhotonInGameScript(
          {.messagePrefix = "PhotonRPCIhaleli_", .recordFolder = "ihaleli", .titleKey = "İHALELİ", .confirmFrom = 11}) {
}

const VariantRules& PhotonInGameIhaleliScript::rules() const {
    return ihaleliRules();
}

// The type is an alias of GameLogicManager, so this makes the shared logic itself, a new object
// that the caller owns.
std::unique_ptr<GameLogicManager> PhotonInGameIhaleliScript::makeGameLogic(const GameLogicManager::Setup& setup) const {
    return std::make_unique<GameLogicIhaleliManager>(setup);
}

}  // namespace vantorra
