#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sim/play/CoinLedger.h"
#include "sim/play/Match.h"
#include "sim/play/PlayOptions.h"
#include "sim/play/Tally.h"
#include "table/TableObserver.h"

namespace vantorra::sim {

class Player;

/// What the referees of one world share.
struct Scorebook {
    const Mode& mode;
    Tally& tally;
    std::deque<Match> matches{};
};

/// Follows one player through his matches. It holds what his client shows against what the others showed at the same
/// moment, and his coins against the rules.
class Referee {
public:
    /// The player is logged in, in the lobby.
    Referee(Player& player, Scorebook& book);
    Referee(const Referee&) = delete;
    Referee& operator=(const Referee&) = delete;

    void onLaunched();
    void onKilled();
    /// He has walked out or let his time run out, so the match that he paid for may end without him.
    void excuseAbsence();
    void expectCoins(int coins) { ledger_.expect(coins); }

    bool areCoinsAtRest() const { return ledger_.isAtRest(); }
    const CoinLedger& ledger() const { return ledger_; }
    /// For when his last match is over and his coins are at rest.
    void audit();

    /// The match that he is at, or was at last.
    const Match* match() const { return match_; }
    void forgetMatch() { match_ = nullptr; }

private:
    /// A stake that is paid and not yet settled.
    struct Entry {
        int stake;
        bool mayBeLost = false;
    };

    void onDealStarted(int deal);
    void onMoveApplied();
    void onDealScored(const DealOutcome& outcome);
    void onStakePaid(int stake);
    void onMatchSettled(const MatchOutcome& outcome);
    void onRoomError(int code);
    void onResumedAlone();
    void onSent(const wire::HttpRequest& request);

    Match* latestMatchInRoom();
    void witnessPosition();
    bool witness(const std::string& moment, std::string state);
    /// The same, for a state that is costly to write down: `describe` writes it, where `key` tells it apart.
    bool witness(const std::string& moment, std::string key, const std::function<std::string()>& describe);
    void closeEntry();
    void breach(int Tally::*kind, const std::string& what);

    Player& player_;
    Scorebook& book_;
    CoinLedger ledger_;
    Match* match_ = nullptr;
    std::optional<Entry> entry_;
    int xp_;
};

}  // namespace vantorra::sim
