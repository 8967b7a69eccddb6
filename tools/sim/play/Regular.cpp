/*
 * Turns a frame-by-frame call into a player's taps, at random intervals of up to 0.9 seconds. Each
 * turn first brings his game back if it was paused or killed, then reads the table's status and
 * acts in the lobby or at the table. The faults only set deadlines and flags, which later turns
 * obey. The referee is told of kills, launches and excused absences as they happen.
 */
#include "sim/play/Regular.h"

#include "app/Client.h"
#include "sim/Errands.h"
#include "sim/TablePlay.h"
#include "sim/World.h"

namespace vantorra::sim {
namespace {

constexpr float longestThought = 0.9f;
/// How often a tap that finds nothing makes him look for whatever is in the way.
constexpr int missesPerLook = 3;

}  // namespace

Regular::Regular(Player& player, Scorebook& book, std::function<bool(const Match*)> playsOn)
    : player(player), referee(player, book), playsOn_(std::move(playsOn)), random_(player.world().random()) {}

void Regular::act() {
    const Seconds now = player.world().elapsed();
    // Until `awayUntil_` nothing here runs, so a paused or killed game stays so; the first turn
    // after it resumes or relaunches the game.
    if (now < nextAct_ || now < awayUntil_) return;
    nextAct_ = now + Seconds(random_.range(0.f, longestThought));
    comeBack();

    const auto status = player.client().table.status();
    // Outside the end of a match the flag falls, so the next match end needs a fresh tap on ready.
    if (!status || status->phase != Phase::MatchEnd) hasSaidReady_ = false;
    if (!status) return actInLobby();
    if (now < dozesUntil_) return referee.excuseAbsence();
    if (!actAtTable(*status) && random_.oneIn(missesPerLook)) waveAway(player);
}

bool Regular::isAtRest() const {
    if (!isAtScreen() || !player.roomLink.isOpen()) return false;
    const Client& client = player.client();
    return client.account.profile.isLoggedIn() && client.rooms.isOnMaster() && !client.table.status() &&
           !client.account.rememberedRoom.name() && referee.areCoinsAtRest();
}

bool Regular::isAtScreen() const {
    return player.isRunning() && !player.client().engine.isPaused();
}

void Regular::switchAway(Seconds time) {
    player.setPaused(true);
    awayUntil_ = player.world().elapsed() + time;
}

void Regular::loseProcess(Seconds time) {
    player.kill();
    referee.onKilled();
    awayUntil_ = player.world().elapsed() + time;
}

void Regular::doze(Seconds time) {
    dozesUntil_ = player.world().elapsed() + time;
}

void Regular::walkOut() {
    isWalkingOut_ = true;
}

void Regular::comeToSenses() {
    // A zero deadline has already passed. `awayUntil_` stays, so a player who is away still
    // returns at his own time.
    dozesUntil_ = {};
    isWalkingOut_ = false;
}

void Regular::comeBack() {
    if (!player.isRunning()) {
        player.launch();
        referee.onLaunched();
    }
    player.setPaused(false);
}

void Regular::actInLobby() {
    isWalkingOut_ = false;
    const bool hasTappedLogin = !player.client().account.profile.isLoggedIn() && player.tryTap(guestButton);
    if (!hasTappedLogin && !isAtRest() && random_.oneIn(missesPerLook)) waveAway(player);
}

/// False when he has something to do, and cannot reach it.
bool Regular::actAtTable(const TableStatus& status) {
    if (isWalkingOut_) return tapTowardsLeaving();
    if (status.isOwnMove) return tapTowardsMove(player, random_);
    if (status.phase == Phase::Waiting) return player.tryTap("StartGameButton");
    if (status.phase != Phase::MatchEnd) return true;
    // This is asked again on each turn at the match's end, so `playsOn_` must keep to one answer
    // per match.
    if (!playsOn_(referee.match())) return player.tryTap("gameFinishPanel/exit");
    hasSaidReady_ = hasSaidReady_ || player.tryTap("gameFinishPanel/ready");
    return hasSaidReady_;
}

bool Regular::tapTowardsLeaving() {
    referee.excuseAbsence();
    if (!player.tryTap("areYouSureLeavePanel/Confirm") && !player.sees("areYouSureLeavePanel")) {
        player.client().engine.input().pressKey(Key::Back);
    }
    // True even when nothing was tapped, so that `act` does not wave the leave question away.
    return true;
}

}  // namespace vantorra::sim
