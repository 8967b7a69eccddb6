/*
 * Seats several simulated clients at one private table and has them tap random legal moves until a
 * condition of the test holds. The constructor logs in a host who creates the table, then lets the
 * other guests join one by one, waiting until each has a seat. Callbacks on each client write what
 * it reports into its Guest, which the test reads afterwards. They hold the Guest by reference, so
 * guests must stay where they are in memory; a deque allows growth at the end without moving them.
 */
#include "table/TableRig.h"

#include <algorithm>

#include "app/Client.h"
#include "sim/Errands.h"
#include "sim/TablePlay.h"
#include "wire/Json.h"

namespace vantorra {
namespace {

constexpr int firstBalance = 5000;

std::string prefixOf(GameMode mode) {
    switch (mode) {
        case GameMode::Ihalesiz: return "PhotonRPCIhalesiz_";
        case GameMode::YeniEsli: return "PhotonRPCEsli_";
        case GameMode::Gommeli: return "PhotonRPCGommeli_";
        default: return "PhotonRPCIhaleli_";
    }
}

}  // namespace

bool Guest::isAtTable() const {
    return player.isRunning() && client().table.status();
}

TableStatus Guest::status() const {
    return isAtTable() ? *client().table.status() : TableStatus{};
}

int Guest::coinsWon() const {
    // A balance of 5700 with 200 in level bonuses gives 5700 - 5000 - 200 = 500.
    return player.world().backOffice().balance(sim::accountId(player)) - firstBalance - bonuses;
}

TableRig::TableRig(const Options& options)
    : world({.seed = options.seed, .titleData = options.titleData}), mode_(options.mode) {
    Guest& host = addGuest();
    host.client().lobby.matchmaker.createTable(
        {.mode = options.mode, .stake = tableStake, .deals = options.deals, .isPrivate = true});
    playUntil([&] { return host.status().ownSeat.has_value(); });
    // Read after the host is seated, since join needs the name of the room that he is in by then.
    roomName = host.client().rooms.room()->name;
    while (std::ssize(guests) < options.humans) {
        Guest& guest = addGuest();
        join(guest);
        playUntil([&] { return guest.status().ownSeat.has_value(); });
    }
}

Guest& TableRig::addGuest() {
    Guest& guest = guests.emplace_back(Guest{world.launchPlayer()});
    // Keeps the calls whose method carries the mode's prefix and files their arguments under the
    // rest of the name: PhotonRPCEsli_X is heard as X.
    guest.player.roomLink.onReceived = [&guest, prefix = prefixOf(mode_)](const std::string& text) {
        if (text.find(prefix) == std::string::npos) return;
        const wire::Value call = *wire::parseJson(text);
        guest.heard[call["method"].text().substr(prefix.size())].push_back(call["args"]);
    };
    // Before the login, so that a bonus or a rejoin that comes with it is recorded too.
    watch(guest);
    sim::logInAsGuest(guest.player);
    return guest;
}

void TableRig::join(Guest& guest) {
    guest.client().lobby.matchmaker.joinTable(roomName, Matchmaker::JoinSource::Invitation);
}

void TableRig::start() {
    Guest& master = *std::ranges::find_if(guests, [](const Guest& guest) { return guest.client().rooms.isMaster(); });
    master.player.tap("StartGameButton");
    playUntil([&] { return master.isIn(Phase::Dealing); });
}

void TableRig::playUntil(const std::function<bool()>& holds, Seconds limit) {
    const auto play = [&] {
        // Asked before the taps of each step, so nobody moves once the condition holds.
        if (holds()) return true;
        for (Guest& guest : guests) {
            if (!guest.isIdle && guest.isAtTable()) sim::tapTowardsMove(guest.player, world.random);
        }
        return false;
    };
    if (world.runUntil(play, limit)) return;
    std::string screens;
    for (const Guest& guest : guests) {
        if (guest.player.isRunning()) screens += "\n" + guest.player.name() + ": " + guest.player.describeScreen();
    }
    throw sim::Failure("the table never got there" + screens);
}

void TableRig::playToMatchEnd() {
    playUntil([&] {
        return std::ranges::all_of(guests,
                                   [](const Guest& each) { return !each.isAtTable() || !each.matches.empty(); });
    });
    world.runFor(2s);
}

void TableRig::restart(Guest& guest) {
    guest.player.restart();
    // The hooks sit on the client and are set again after the restart; the records in the Guest
    // stay, so counts run on across it.
    watch(guest);
    sim::logInAsGuest(guest.player);
}

void TableRig::send(Guest& guest, const std::string& event, wire::Value::Array arguments) {
    guest.client().rooms.rpc(prefixOf(mode_) + event, RpcTarget::AllViaServer, std::move(arguments));
}

void TableRig::watch(Guest& guest) {
    TableObserver& observer = guest.client().table.observer;
    observer.dealStarted = [&guest](int deal) { guest.dealsStarted.push_back(deal); };
    observer.dealScored = [&guest](const DealOutcome& deal) { guest.dealsScored.push_back(deal); };
    observer.stakePaid = [&guest](int stake) { guest.stakes.push_back(stake); };
    observer.matchSettled = [&guest](const MatchOutcome& match) { guest.matches.push_back(match); };
    observer.roomError = [&guest](int code, int) { guest.roomErrors.push_back(code); };
    observer.rejoined = [&guest] { ++guest.rejoins; };
    observer.resumedAlone = [&guest] { ++guest.gamesResumedAlone; };
    guest.client().account.hooks.showLevelUp = [&guest](int, int bonus) { guest.bonuses += bonus; };
}

}  // namespace vantorra
