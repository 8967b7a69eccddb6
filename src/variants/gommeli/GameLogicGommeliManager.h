#pragma once

#include "table/GameLogicManager.h"
#include "variants/gommeli/ExchangeView.h"

namespace vantorra {

/// Between trump and play the declarer exchanges four cards, which nobody else gets to see.
class GameLogicGommeliManager final : public GameLogicManager, ExchangeStep {
public:
    explicit GameLogicGommeliManager(const Setup& setup) : GameLogicManager(setup), view_(setup.services.ui) {}

    void CleanGameLogic() override { view_.clear(); }
    void showResumedDeal() override;
    /// What is missing from the hands would give the exchanged cards away.
    CardSet knownPlayedCards() const override { return deal().cardsOnDesk.cards(); }
    bool hasOwnTrumpBalloon() const override { return false; }
    ExchangeStep* exchange() override { return this; }
    void withdrawOffer() override;
    void showCardPlayed(Seat seat, Card card) override;
    void finishDeal() override { view_.finishDeal(); }

private:
    void offerExchange(std::function<void()> onChange) override;
    HandSlotsToChange chosenCards() const override;
    HandSlotsToChange changeCardsForBotFunction() const override;
    void onCardChangeReceived(Deal& deal, const HandSlotsToChange& slots, std::function<void()> done) override;

    ExchangeView view_;
};

}  // namespace vantorra
