/*
 * Fits the variant into the shared table: names and settings go to the base class, and the
 * overrides supply the rules, the game logic, the exchange test and the end of the state block.
 * writeBlockEnd and readBlockEnd mirror each other, one array of card numbers, and must change
 * together.
 */
#include "variants/gommeli/PhotonInGameGommeliScript.h"

#include "variants/gommeli/Exchange.h"
#include "variants/gommeli/GameLogicGommeliManager.h"
#include "variants/gommeli/GommeliRules.h"

namespace vantorra {

PhotonInGameGommeliScript::PhotonInGameGommeliScript()
    : PhotonInGameScript({
          .messagePrefix = "PhotonRPCGommeli_",
          .recordFolder = "gommeli",
          .titleKey = "GÖMMELİ",
          .confirmFrom = 14,
      }) {}

const VariantRules& PhotonInGameGommeliScript::rules() const {
    return gommeliRules();
}

std::unique_ptr<GameLogicManager> PhotonInGameGommeliScript::makeGameLogic(const GameLogicManager::Setup& setup) const {
    return std::make_unique<GameLogicGommeliManager>(setup);
}

void PhotonInGameGommeliScript::writeBlockEnd(wire::Value::Array& arguments, const Deal& deal) const {
    wire::Value::Array cardIDs;
    for (const Card card : deal.lastFourCards) cardIDs.emplace_back(card.cardID());
    arguments.emplace_back(std::move(cardIDs));
}

void PhotonInGameGommeliScript::readBlockEnd(ArgumentReader& reader, GameState& game) const {
    auto& lastFourCards = game.deal.lastFourCards;
    std::ranges::transform(reader.numbers(leftOverCount, {0, cardCount - 1}), lastFourCards.begin(),
                           [](int cardID) { return Card(cardID); });
    // Until the exchange they are the four that no hand holds.
    CardSet cards = game.deal.cardsStillOut();
    for (const Card card : lastFourCards) cards.insert(card);
    // Needs the phase and the dealt cards to be filled in already. A duplicate among the four adds
    // nothing to the set, which then falls short of the full deck.
    reader.require(game.phase == Phase::Play || cards == CardSet::all());
}

bool PhotonInGameGommeliScript::isExchange(const HandSlotsToChange& slots) const {
    return exchangeFromSlots(slots).has_value();
}

}  // namespace vantorra
