#pragma once

#include <functional>

#include "table/DealRecorder.h"
#include "table/TableMessages.h"

namespace vantorra {

class CardQueue;
class GameLogicManager;
class PhotonInGameScript;
class Settlement;
class TableDisplay;
class Turns;
struct TableHooks;
struct TableObserver;

struct DealFlowHooks {
    /// The match's last card has been played.
    std::function<void()> onLastCardOfMatch;
    /// The game is now at `Phase::DealEnd` or `Phase::MatchEnd`.
    std::function<void()> onDealScored;
    /// A deal, a move or a score has changed the game.
    std::function<void()> onGameChanged;
};

/// Takes a deal from its deck to its score, the same way on every client. A move changes the game at once; whatever it
/// sets moving on the screen holds the queue until the next turn can begin.
class DealFlow {
public:
    struct Pieces {
        const PhotonInGameScript& script;
        GameState& game;
        const Seating& seating;
        CardQueue& queue;
        GameLogicManager& logic;
        TableDisplay& display;
        Turns& turns;
        Settlement& settlement;
    };

    DealFlow(const TableServices& services, const TableHooks& tableHooks, const TableObserver& observer,
             const Pieces& pieces, DealFlowHooks hooks);

    void startNewGame(const StartNewGame& start);
    void startNewHand(const StartNewHand& start);
    /// Requires a move that the referee has let through.
    void apply(const Move& move);
    /// Goes on with a game that was broken off anywhere within a deal.
    void resumeAlone();

private:
    void startDeal(const Deck& deck, Seat beforeFirstSpeaker);
    void dealCards();
    void AfterStartAnimation();

    void startIhaleScreen();
    void onIhaleSayReceived(const BidMove& bid, bool isShownAlready);
    void adoptAuction(const BidMove& bid);
    void finishIhaleScreen();
    void onKozReceived(const TrumpMove& move, bool isShownAlready);
    void onCardChangeReceived(const ExchangeMove& move);
    void openPlay();

    void onCardReceived(const ReceivedCard& played);
    void slideTheCards(const CompletedTrick& trick);
    void finishHand();
    void scoreDeal();
    void showDealEnd(const PerSeat<int>& scores);

    UIManagerIhaleliIhalesizEsli& ui_;
    const TableHooks& tableHooks_;
    const TableObserver& observer_;
    const PhotonInGameScript& script_;
    GameState& game_;
    const Seating& seating_;
    CardQueue& queue_;
    GameLogicManager& logic_;
    TableDisplay& display_;
    Turns& turns_;
    Settlement& settlement_;
    DealFlowHooks hooks_;
    DealRecorder recorder_;
};

}  // namespace vantorra
