#include "sim/play/Sitting.h"

#include <algorithm>
#include <set>

#include "app/Client.h"
#include "sim/Errands.h"
#include "sim/TablePlay.h"

namespace vantorra::sim {
namespace {

/// Below this a player is given coins, so that no table ever turns him away.
constexpr int comfortableBalance = 4000;
/// Faults may strike for this long, for each deal of a match; then the match must end within the same time again.
constexpr Seconds timePerDeal = 10min;
/// Between two steps of a rejoin a player looks at rest, but never for this long.
constexpr Seconds restTime = 1500ms;
/// How often the players meet again at a table that a restarting server took away.
constexpr int mostMeetings = 3;

int coinsOf(const Regular& regular) {
    return regular.player.client().account.profile.BC_COIN;
}

}  // namespace

Sitting::Sitting(const PlayOptions& options, const Mode& mode, Tally& tally)
    : options_(options),
      book_{mode, tally},
      earlierBreaches_(tally.breaches.size()),
      lastMatch_(tally.matches + options.matches),
      world_({.seed = options.seed,
              .titleData = options.titleData,
              .serverUrl = options.serverUrl,
              .caFile = options.caFile}),
      saboteur_(world_, regulars_, options.faults, book_) {}

void Sitting::play(const std::function<void(const Match&)>& onMatchOver) {
    try {
        logIn();
        while (matchesLeft() > 0 && !hasBreach()) {
            playRound();
            for (const Match& match : book_.matches) onMatchOver(match);
            for (Regular& regular : regulars_) regular.referee.forgetMatch();
            book_.matches.clear();
            playsOn_.clear();
        }
    } catch (const Failure& failure) {
        book_.tally.breach(&Tally::hangs, fmt::format("at {:.2f} s, {}", world_.elapsed().count(), failure.what()));
    }
}

void Sitting::logIn() {
    for (int count = 0; count < options_.humans; ++count) {
        Player& player = world_.launchPlayer();
        logInAsGuest(player);
        // A kill keeps only what the game flushed, as when its writer falls behind.
        if (options_.faults.contains(Fault::Restart)) player.lagDisk();
        regulars_.emplace_back(player, book_, [this](const Match* match) { return playsOn(match); });
    }
    world_.eachFrame = [this] {
        saboteur_.act();
        for (Regular& regular : regulars_) regular.act();
    };
}

void Sitting::playRound() {
    topUp();
    gather();
    const Seconds limit = timePerDeal * options_.deals;
    waitForRest(limit, true);
    saboteur_.heal();
    waitForRest(limit);
    if (hasBreach()) return;
    for (Regular& regular : regulars_) regular.referee.audit();
}

void Sitting::topUp() {
    for (Regular& regular : regulars_) {
        // A request that failed may have left the client with a stale balance.
        regular.player.client().account.refreshBalance();
    }
    waitForRest(Player::patience);
    for (Regular& regular : regulars_) {
        if (coinsOf(regular) >= comfortableBalance) continue;
        regular.referee.expectCoins(comfortableBalance);
        regular.player.client().account.SaveCoinState(comfortableBalance, true);
    }
    waitForRest(Player::patience);
}

/// The poorest opens the table, so that everybody's quick play finds its stake low enough. A real server that
/// restarts meanwhile takes the table with it; then they all meet again.
void Sitting::gather() {
    std::vector<Regular*> order;
    for (Regular& regular : regulars_) order.push_back(&regular);
    std::ranges::stable_sort(order, {}, [](const Regular* regular) { return coinsOf(*regular); });
    const Player& opener = order.front()->player;

    std::set<const Regular*> admitted;
    const auto sitsDown = [&](Regular* regular) {
        if (!sitDown(*regular, opener)) return false;
        if (admitted.insert(regular).second) saboteur_.admit(*regular);
        return true;
    };
    for (int meeting = 1;; ++meeting) {
        const auto stray = std::ranges::find_if_not(order, sitsDown);
        if (stray == order.end()) return;
        const bool isTableLost = world_.isOnRealServer() && !opener.client().rooms.inRoom();
        if (!isTableLost || meeting == mostMeetings) {
            throw Failure((*stray)->player.name() + " did not find the others' table");
        }
        for (Regular* regular : order) {
            if (regular->player.client().rooms.inRoom()) regular->player.pressBack();
        }
        waitForRest(Player::patience);
    }
}

/// False if he did not find the opener's table, where only faults could keep him from it.
bool Sitting::sitDown(Regular& regular, const Player& opener) {
    Player& player = regular.player;
    while (waveAway(player)) world_.runFor(500ms);
    if (&player == &opener && options_.deals > 1) {
        openTable(player, book_.mode.rules.mode, options_.deals);
    } else {
        playNow(player, book_.mode.rules.mode);
    }
    // A room whose master is just leaving may have closed again on his arrival.
    const wire::Room* room = player.client().rooms.room();
    return !options_.faults.empty() || (room && room->hasPlayer(accountId(opener)));
}

void Sitting::waitForRest(Seconds limit, bool mayGiveUp) {
    std::vector<Seconds> lastBusy(regulars_.size(), world_.elapsed());
    const auto isOver = [&] {
        for (std::size_t index = 0; index < regulars_.size(); ++index) {
            if (!regulars_[index].isAtRest()) lastBusy[index] = world_.elapsed();
        }
        return hasBreach() || world_.elapsed() - std::ranges::max(lastBusy) >= restTime;
    };
    if (world_.runUntil(isOver, limit) || mayGiveUp) return;

    std::string screens;
    for (const Regular& regular : regulars_) {
        screens += fmt::format("\n{}:\n{}", regular.player.name(), regular.player.describeScreen());
    }
    throw Failure("the players never got back to the lobby" + screens);
}

bool Sitting::playsOn(const Match* match) {
    const auto [choice, isNew] = playsOn_.try_emplace(match);
    if (isNew) {
        const int stake = match ? match->stake.value_or(0) : 0;
        const bool canAllPay = std::ranges::all_of(
            regulars_, [stake](const Regular& each) { return !each.player.isRunning() || coinsOf(each) >= 3 * stake; });
        choice->second = matchesLeft() > 0 && canAllPay && world_.random.oneIn(2);
    }
    return choice->second;
}

}  // namespace vantorra::sim
