#pragma once

#include <memory>

#include "platform/services/RoomListener.h"
#include "table/CardQueue.h"
#include "table/DealFlow.h"
#include "table/Dealer.h"
#include "table/PhotonInGameScript.h"
#include "table/Reception.h"
#include "table/Seating.h"
#include "table/Settlement.h"
#include "table/TableChannel.h"
#include "table/TableDisplay.h"
#include "table/Turns.h"

namespace vantorra {

/// One stay in one room. It is made when the room is joined and closed when it is left, so nothing of one table reaches
/// the next. It owns the pieces, and decides which of them an event of the room is for and whether it may be heeded.
class Table final : RoomListener {
public:
    Table(const TableServices& services, const TableHooks& hooks, const TableObserver& observer,
          const PhotonInGameScript& script, TableExit& exit, int finishNum);
    ~Table() override;

    // One of these three follows the joining of the room.
    void enterAsNewcomer();
    void onPlayerReconnected();
    void sendAloneResumeGame(const SavedGame& saved);

    /// After this it hears, sends and schedules nothing. Answers the game if it was running.
    std::optional<SavedGame> close();

    TableStatus status() const;
    const Seating& seating() const { return seating_; }
    Dealer& dealer() { return dealer_; }
    void setPlayerGiftIndex(Seat seat, int giftID) { game_.playerGiftIndex[seat] = giftID; }

private:
    void onPlayerJoined(const wire::Player& player) override;
    void onPlayerLeft(const wire::Player& player) override;
    void onMasterSwitched(const wire::Player& newMaster) override;
    void onInstantiated(const std::string& templateName, const RpcSender& sender) override;
    void ResumeTheGame();

    void receive(TableMessage message, const Sender& sender);
    void handle(const SeatUpdate& update, const Sender& sender);
    void handle(const KickPlayer& kick, const Sender& sender);
    void handle(const KickEverybody& kick, const Sender& sender);
    void handle(const StartNewGame& start, const Sender& sender);
    void handle(const StartNewHand& start, const Sender& sender);
    void handle(const ReadyVote& vote, const Sender& sender);
    void handle(const MoveMessage& message, const Sender& sender);
    void onReconnectedPlayerResumeGame(const GameState& state);
    /// Empty unless a deal of a match is under way, with this player in it.
    std::optional<SavedGame> savedGame() const;
    void keepGame();
    void takeBackOwnMove();

    RoomClient& rooms_;
    const AccountDataScript& account_;
    UIManagerIhaleliIhalesizEsli& ui_;
    const TableObserver& observer_;
    const PhotonInGameScript& script_;
    TableExit& exit_;
    bool isOpen_ = true;

    GameState game_;
    Seating seating_;
    TableChannel channel_;
    CardQueue queue_;
    std::unique_ptr<GameLogicManager> logic_;
    TableDisplay display_;
    Reception reception_;
    Settlement settlement_;
    Turns turns_;
    Dealer dealer_;
    DealFlow flow_;
};

}  // namespace vantorra
