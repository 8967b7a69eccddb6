/*
 * Supplies this variant's settings, rules and game logic to the common table script, and ends the
 * state block with the dummy's seat index.
 */
#include "variants/esli/PhotonInGameEsliScript.h"

#include "variants/esli/EsliRules.h"
#include "variants/esli/GameLogicEsliManager.h"

namespace vantorra {

PhotonInGameEsliScript::PhotonInGameEsliScript()
    : PhotonInGameScript(
          {.messagePrefix = "PhotonRPCEsli_", .recordFolder = "esli", .titleKey = "EŞLİ", .confirmFrom = 11}) {}

const VariantRules& PhotonInGameEsliScript::rules() const {
    return esliRules();
}

std::unique_ptr<GameLogicManager> PhotonInGameEsliScript::makeGameLogic(const GameLogicManager::Setup& setup) const {
    return std::make_unique<GameLogicEsliManager>(setup);
}

void PhotonInGameEsliScript::writeBlockEnd(wire::Value::Array& arguments, const Deal& deal) const {
    arguments.emplace_back(playerEs(deal).index());
}

/// The dummy follows from the declarer.
void PhotonInGameEsliScript::readBlockEnd(ArgumentReader& reader, GameState&) const {
    // The seat is dropped, but it has to be read to get past the value that writeBlockEnd
    // appended.
    reader.seat();
}

}  // namespace vantorra
