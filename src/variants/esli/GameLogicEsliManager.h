#pragma once

#include "platform/engine/Tasks.h"
#include "table/GameLogicManager.h"
#include "variants/esli/OpenHandView.h"

namespace vantorra {

/// The dummy's open hand: a second row that the declarer plays, a column beside the defenders, and on the dummy's own
/// screen his hand, which he can only watch.
class GameLogicEsliManager final : public GameLogicManager {
public:
    explicit GameLogicEsliManager(const Setup& setup);

    void CleanGameLogic() override;
    void showResumedDeal() override;
    void finishIhaleScreen() override;
    std::optional<int> contractOf(Seat seat) const override;
    void openPlay(std::function<void()> done) override;

    void showTurn() override;
    bool hasTurnSound() const override { return !isDummysTurn(); }
    std::optional<Seconds> forcedCardDelay(CardSet legal) const override;
    Seconds botCardDelay() const override;
    void offerCards(CardSet legal, std::function<void(Card)> onPlay) override;
    void withdrawOffer() override;
    void showCardPlayed(Seat seat, Card card) override;
    bool fadesTrickOf(Seat winner) const override;
    void finishDeal() override { openHand_.finishDeal(); }

private:
    enum class Role { Declarer, Dummy, Defender };

    Role ownRole() const;
    const Hand& dummyHand() const;
    Slot dummySlot() const;
    bool isDummysTurn() const;
    void openColumn();

    const TableHooks& hooks_;
    std::function<void()> restartMoveTimer_;
    OpenHandView openHand_;
    Tasks tasks_;
};

}  // namespace vantorra
