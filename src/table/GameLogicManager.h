#pragma once

#include <functional>
#include <optional>

#include "platform/engine/Time.h"
#include "rules/Slot.h"
#include "table/TableMessages.h"
#include "table/TableServices.h"

namespace vantorra {

class Seating;
struct TableHooks;

/// The step between trump and play in which the declarer swaps cards for those that nobody was dealt.
class ExchangeStep {
public:
    /// Lets the own player choose; `onChange` is his button.
    virtual void offerExchange(std::function<void()> onChange) = 0;
    /// What he has chosen so far, filled up.
    virtual HandSlotsToChange chosenCards() const = 0;
    virtual HandSlotsToChange changeCardsForBotFunction() const = 0;
    /// Changes the declarer's hand at once, and calls `done` when that has been shown.
    virtual void onCardChangeReceived(Deal& deal, const HandSlotsToChange& slots, std::function<void()> done) = 0;

protected:
    ~ExchangeStep() = default;
};

/// The points at which a variant's deal may differ from the plain one, which the defaults describe. Each table makes
/// its own. The table applies the moves and calls in here; nothing in here sends anything.
class GameLogicManager {
public:
    struct Setup {
        const TableServices& services;
        const TableHooks& hooks;
        const GameState& game;
        const Seating& seating;
        /// Gives the seat to move its full time again.
        std::function<void()> restartMoveTimer;
    };

    explicit GameLogicManager(const Setup& setup);
    virtual ~GameLogicManager() = default;

    /// The screen is cleared: for a new deal, to be drawn again, or because the table is left.
    virtual void CleanGameLogic() {}
    /// Draws the variant's own pieces of a deal that is entered halfway.
    virtual void showResumedDeal() {}
    /// The cards that a player who enters halfway may know to have been played.
    virtual CardSet knownPlayedCards() const;

    /// How long the own bid panel waits before it opens.
    virtual Seconds bidPanelDelay() const { return 0s; }
    virtual void finishIhaleScreen() {}
    /// Whether the own player sees a balloon for the trump that he has picked himself.
    virtual bool hasOwnTrumpBalloon() const { return true; }
    /// The number that a seat's tricks are shown against.
    virtual std::optional<int> contractOf(Seat seat) const;

    /// Null where play follows the trump directly.
    virtual ExchangeStep* exchange() { return nullptr; }
    /// Shows what comes before the first card, then calls `done`.
    virtual void openPlay(std::function<void()> done) { done(); }

    /// A card is due, whoever has to play it.
    virtual void showTurn() {}
    /// Whether a sound tells the own player that he has to follow.
    virtual bool hasTurnSound() const { return true; }
    /// Set when the own player has no choice: the card is played for him after this long.
    virtual std::optional<Seconds> forcedCardDelay(CardSet legal) const;
    virtual Seconds botCardDelay() const { return usualBotCardDelay; }
    virtual void offerCards(CardSet legal, std::function<void(Card)> onPlay);
    /// Closes whatever was offered to the own player.
    virtual void withdrawOffer();
    virtual void showCardPlayed(Seat /*seat*/, Card) {}
    /// Whether a trick fades on its way to this winner.
    virtual bool fadesTrickOf(Seat /*winner*/) const { return false; }
    virtual void finishDeal() {}

protected:
    static constexpr Seconds usualBotCardDelay = 700ms;
    static constexpr Seconds lastCardDelay = 600ms;

    const Deal& deal() const { return game_.deal; }
    Slot slotOf(Seat seat) const;

    UIManagerIhaleliIhalesizEsli& ui_;
    const GameState& game_;

private:
    const Seating& seating_;
};

}  // namespace vantorra
