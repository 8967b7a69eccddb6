#include "sim/play/Saboteur.h"

#include <algorithm>
#include <array>

#include "app/Client.h"
#include "sim/Errands.h"
#include "sim/World.h"
#include "sim/play/Forger.h"

namespace vantorra::sim {
namespace {

constexpr std::chrono::milliseconds worstLatency = 400ms;
constexpr int forgeriesAtOnce = 4;

/// How often each fault strikes, against the others. Those that end a player's match are the rarest.
int weightOf(Fault fault) {
    switch (fault) {
        case Fault::Latency: return 0;
        case Fault::Leave:
        case Fault::Idle: return 1;
        case Fault::Restart:
        case Fault::Backend: return 2;
        case Fault::Pause:
        case Fault::Hostile: return 3;
        case Fault::Drop: break;
    }
    return 6;
}

}  // namespace

Saboteur::Saboteur(World& world, std::deque<Regular>& regulars, const std::set<Fault>& faults, Scorebook& book)
    : world_(world),
      regulars_(regulars),
      book_(book),
      hasLatency_(faults.contains(Fault::Latency)),
      random_(world.random()) {
    for (const Fault fault : faults) strikes_.insert(strikes_.end(), weightOf(fault), fault);
}

void Saboteur::admit(Regular& regular) {
    if (victims_.empty()) nextStrike_ = world_.elapsed() + between(0, 40);
    victims_.push_back(&regular);
    if (!hasLatency_) return;
    Route& route = regular.player.route;
    route.maxLatency = std::chrono::milliseconds(random_.range(0, static_cast<int>(worstLatency.count()) + 1));
    route.minLatency = route.maxLatency * random_.range(0, 4) / 4;
    ++book_.tally.faults;
}

void Saboteur::act() {
    const Seconds now = world_.elapsed();
    for (Regular& regular : regulars_) {
        Player& player = regular.player;
        if (player.route.isOffline && now >= offlineUntil_[player.name()]) player.setOffline(false);
    }
    killWhereArmed();
    if (victims_.empty() || strikes_.empty() || now < nextStrike_) return;

    const Fault fault = random_.pick(strikes_);
    Regular& victim = *random_.pick(victims_);
    if (!victim.isAtScreen() || !strike(fault, victim)) {
        nextStrike_ = now + between(0, 2);
        return;
    }
    world_.trace(victim.player.name(), fmt::format("FAULT: {}", nameOf(fault)));
    ++book_.tally.faults;
    // The worst moment for a fault is while the table recovers from the last.
    nextStrike_ = now + (random_.oneIn(3) ? between(0, 5) : between(0, 50));
}

void Saboteur::heal() {
    relent();
    for (Regular& regular : regulars_) {
        regular.comeToSenses();
        regular.player.setOffline(false);
        regular.player.http.fate = {};
    }
}

/// False when the fault cannot strike this player now.
bool Saboteur::strike(Fault fault, Regular& victim) {
    if (victim.isAtRest()) return false;
    const auto awayTime = [this] { return random_.oneIn(4) ? between(0, 40) : between(0, 4); };
    switch (fault) {
        case Fault::Drop: return drop(victim.player);
        case Fault::Hostile: return forge(victim.player);
        case Fault::Pause: victim.switchAway(awayTime()); break;
        case Fault::Restart: restart(victim, awayTime()); break;
        case Fault::Leave: victim.walkOut(); break;
        case Fault::Idle: victim.doze(between(20, 130)); break;
        case Fault::Backend: failRequests(victim.player); break;
        case Fault::Latency: return false;
    }
    return true;
}

void Saboteur::restart(Regular& victim, Seconds away) {
    using Progress = CoinLedger::Progress;
    constexpr std::array<int Progress::*, 3> steps{&Progress::sent, &Progress::served, &Progress::answered};
    const auto choice = static_cast<std::size_t>(random_.range(0, static_cast<int>(steps.size()) + 1));
    if (choice == steps.size()) return victim.loseProcess(away);
    const auto step = steps[choice];
    armedKills_.push_back({&victim, step, victim.referee.ledger().subtractions().*step, away});
}

/// A kill lands once the frame in which its step came is over, as a kill from outside the process would.
void Saboteur::killWhereArmed() {
    std::erase_if(armedKills_, [](const ArmedKill& kill) {
        if (kill.victim->referee.ledger().subtractions().*kill.step == kill.count) return false;
        if (kill.victim->player.isRunning()) kill.victim->loseProcess(kill.away);
        return true;
    });
}

bool Saboteur::drop(Player& player) {
    if (!player.roomLink.isOpen()) return false;
    const bool isAnySilent =
        std::ranges::any_of(regulars_, [](const Regular& each) { return each.player.roomLink.hasSilentConnection(); });
    if (!isAnySilent && random_.oneIn(2)) {
        player.roomLink.silence();
        // A phone that changes networks knows at once, and is back in the room beside its old link.
        if (random_.oneIn(2)) player.client().rooms.disconnect();
    } else if (random_.oneIn(3)) {
        player.setOffline(true);
        offlineUntil_[player.name()] = world_.elapsed() + between(0, 4);
    } else {
        player.roomLink.cut();
    }
    return true;
}

void Saboteur::failRequests(Player& player) {
    player.http.fate = [this, until = world_.elapsed() + between(5, 70)](const wire::HttpRequest&) {
        using enum SimHttp::Fate;
        return world_.elapsed() < until ? random_.pick(std::array{Lost, Lost, AnswerLost, Unavailable, Served})
                                        : Served;
    };
}

bool Saboteur::forge(Player& player) {
    const Client& client = player.client();
    const auto status = client.table.status();
    const wire::Room* room = client.rooms.room();
    if (!status || !status->ownSeat || !room || !player.roomLink.isOpen()) return false;
    if (room->master().name == accountId(player) || !isSecurelyLed(*room)) return false;
    for (int count = 0; count < forgeriesAtOnce; ++count) {
        player.roomLink.inject(forgeMessage(book_.mode.messagePrefix, *status, *room, random_));
    }
    return true;
}

/// Whether the room's master is still there and holds the table's state. Otherwise the forger might, unknown to
/// himself, be the master or his deputy by the time that his message arrives, and have every right to send it.
bool Saboteur::isSecurelyLed(const wire::Room& room) const {
    return std::ranges::any_of(regulars_, [&room](const Regular& regular) {
        if (!regular.isAtScreen() || !regular.player.roomLink.isOpen()) return false;
        const Client& client = regular.player.client();
        const auto status = client.table.status();
        return status && status->phase != Phase::Rejoining && client.rooms.inRoom() &&
               client.rooms.room()->name == room.name && client.rooms.localPlayer().actor == room.master().actor;
    });
}

}  // namespace vantorra::sim
