/*
 * Ties the variant to the shared table and puts the declarations of all seats at the end of the
 * state block. The bot setting is looked up at each rules() call, so the table follows its current
 * value.
 */
#include "variants/ihalesiz/PhotonInGameIhalesizScript.h"

#include "account/RemoteSettings.h"
#include "variants/ihalesiz/GameLogicIhalesizManager.h"
#include "variants/ihalesiz/IhalesizRules.h"

namespace vantorra {

PhotonInGameIhalesizScript::PhotonInGameIhalesizScript(const RemoteSettings& remote)
    : PhotonInGameScript({.messagePrefix = "PhotonRPCIhalesiz_", .recordFolder = "ihalesiz", .titleKey = "İHALESİZ"}),
      remote_(remote) {}

const VariantRules& PhotonInGameIhalesizScript::rules() const {
    return ihalesizRules(remote_.isNewIhalesizAI);
}

std::unique_ptr<GameLogicManager> PhotonInGameIhalesizScript::makeGameLogic(
    const GameLogicManager::Setup& setup) const {
    return std::make_unique<GameLogicIhalesizManager>(setup);
}

void PhotonInGameIhalesizScript::writeBlockEnd(wire::Value::Array& arguments, const Deal& deal) const {
    arguments.push_back(wire::Value::arrayOf(deal.auction.playerIhaleDatas));
}

// Reads back what writeBlockEnd wrote. The bounds, 0 to 13, are the same in both rule tables, so
// the bot setting has no effect on them.
void PhotonInGameIhalesizScript::readBlockEnd(ArgumentReader& reader, GameState& game) const {
    const Bidding& bidding = rules().bidding;
    game.deal.auction.playerIhaleDatas = reader.numberPerSeat({bidding.lowestBid, bidding.highestBid});
}

}  // namespace vantorra
