#include "app/Client.h"
#include "sim/Errands.h"
#include "sim/TablePlay.h"
#include "sim/shots/Tours.h"

namespace vantorra::sim {
namespace {

using Players = std::vector<Player*>;

constexpr Seconds longestWait = 1200s;
/// Longer than the banners and the stakes that appear with a match's first deal.
constexpr Seconds noticesGone = 6s;
/// Longer than the rows take to close up around a card chosen for the exchange.
constexpr Seconds rowsClosedUp = 300ms;
/// More of the open hand's cards to lead than a narrow screen has room for side by side, each a touch wide.
constexpr int manyPlayable = 10;
constexpr int matchesForALead = 20;
/// Longer than the last trick takes to slide to its winner before the lead is offered.
constexpr Seconds trickGone = 4s;

TableStatus statusOf(const Player& player) {
    return player.client().table.status().value_or(TableStatus{});
}

bool isToMove(const Player& player, Phase phase) {
    const TableStatus status = statusOf(player);
    return status.isOwnMove && status.phase == phase;
}

/// Whether the move is a bid of his in which he may pass; he does so as soon as the button is in reach.
bool pass(Player& player) {
    if (!isToMove(player, Phase::Auction)) return false;
    const Bidding& bidding = player.client().tableScreen.layout().bidding;
    if (bidding.isAuction()) player.tryTap("ihalePanel/" + std::to_string(bidding.pass()));
    return bidding.isAuction();
}

/// Everybody plays at random, but leaves the contract to whoever the tour has bid for.
void playUntil(const Players& players, const std::function<bool()>& holds) {
    World& world = players.front()->world();
    const bool hasHappened = world.runUntil(
        [&] {
            if (holds()) return true;
            for (Player* player : players)
                if (!pass(*player)) tapTowardsMove(*player, world.random);
            return false;
        },
        longestWait);
    if (!hasHappened) throw Failure("the play never got that far: " + players.front()->describeScreen());
}

void playUntilTurn(const Players& players, const Player& mover, Phase phase) {
    playUntil(players, [&] { return isToMove(mover, phase); });
}

/// Until `mover` has to answer a trick that holds at least `cards`.
void playUntilFollowing(const Players& players, const Player& mover, int cards) {
    playUntil(players, [&] { return isToMove(mover, Phase::Play) && statusOf(mover).desk.size() >= cards; });
}

void playUntilSeen(Player& player, std::string_view path) {
    playUntil({&player}, [&] { return player.sees(path); });
}

Player& newGuest(Studio& studio) {
    Player& player = studio.launchPlayer();
    logInAsGuest(player);
    return player;
}

void playNowWithBots(Player& player, GameMode mode) {
    playNow(player, mode);
    player.tap("StartGameButton");
}

/// They meet by quick play, in the order of their seats.
Players gather(Studio& studio, GameMode mode, int humans) {
    Players players;
    for (int seat = 0; seat < humans; ++seat) players.push_back(&newGuest(studio));
    for (Player* player : players) playNow(*player, mode);
    return players;
}

void confirmBid(Player& player, const std::string& bid) {
    player.tap("ihalePanel/" + bid);
    player.tap("ihaleSelectionWarningPanel/Confirm");
}

void raiseALegalCard(Player& player) {
    const HeldCard* held = player.client().tableScreen.hand().findCard(statusOf(player).legalCards.highest());
    player.tap("playerCardsParent/Card_" + std::to_string(held->slot));
}

void shootAuction(Studio& studio, Player& player) {
    playUntilTurn({&player}, player, Phase::Auction);
    studio.shoot(player, "bidding", noticesGone);
    player.tap("ihalePanel/13");
    studio.shoot(player, "high-bid");
    player.tap("ihaleSelectionWarningPanel/Confirm");
    studio.shoot(player, "trump");
    player.tap("kozPanel/0");
}

void shootPlay(Studio& studio, Player& player) {
    playUntilFollowing({&player}, player, 2);
    raiseALegalCard(player);
    studio.shoot(player, "play", 3s);
    player.tap("cardsButton");
    studio.shoot(player, "played-cards");
    player.tap("openedCardsPanel/Close");
    player.tap("menuBtn");
    studio.shoot(player, "table-settings");
    player.tap("settingsPanel/Close");
    player.pressBack();
    studio.shoot(player, "leave");
    player.tap("areYouSureLeavePanel/Cancel");
    player.waitFor("kickedPanel", 30s);
    studio.shoot(player, "timed-out");
}

}  // namespace

void tourIhaleli(Studio& studio) {
    Player& player = newGuest(studio);
    playNow(player, GameMode::Ihaleli);
    studio.shoot(player, "waiting", 2s);
    player.waitFor("StartGameButton");
    studio.shoot(player, "start");
    player.tap("StartGameButton");
    studio.shoot(player, "dealing", 1800ms);
    shootAuction(studio, player);
    shootPlay(studio, player);
    playUntilSeen(player, "gameFinishPanel");
    studio.shoot(player, "match-lost");
}

void tourVictory(Studio& studio) {
    const Players players = gather(studio, GameMode::Ihaleli, 4);
    Player* winner = nullptr;
    playUntil(players, [&] {
        for (Player* player : players)
            if (player->sees("levelUpPanel") && player->sees("gameFinishPanel/Medal")) winner = player;
        return winner != nullptr;
    });
    studio.shoot(*winner, "level-up");
    winner->waitUntilGone("levelUpPanel");
    for (Player* player : players)
        if (player != winner) player->tryTap("gameFinishPanel/ready");
    studio.shoot(*winner, "match-won");
}

void tourTableTroubles(Studio& studio) {
    const Players players = gather(studio, GameMode::Ihaleli, 3);
    Player& player = *players.back();
    playUntilFollowing(players, player, 1);

    player.restart();
    logInAsGuest(player);
    playUntil(players, [&] { return statusOf(player).phase == Phase::Play; });
    studio.shoot(player, "rejoined");

    // No tap can break a table: it takes a peer whose card does not exist.
    Player& culprit = *players.front();
    playUntilTurn(players, culprit, Phase::Play);
    const TableStatus status = statusOf(culprit);
    culprit.client().rooms.rpc("PhotonRPCIhaleli_PlayerCardReceived", RpcTarget::AllViaServer,
                               {status.ownSeat->index(), cardCount, status.desk.size() + 1, status.trick});
    player.waitFor("GameServerErrorPanel");
    studio.shoot(player, "room-error");
    player.tap("GameServerErrorPanel/Confirm");

    playNowWithBots(player, GameMode::Ihaleli);
    player.waitFor("kickedNotificationPanel", longestWait);
    studio.shoot(player, "idle", noticesGone);
}

void tourIhalesiz(Studio& studio) {
    Player& player = newGuest(studio);
    openTable(player, GameMode::Ihalesiz, 3);
    player.tap("StartGameButton");
    playUntilTurn({&player}, player, Phase::Auction);
    studio.shoot(player, "ihalesiz-declare", noticesGone);
    playUntilFollowing({&player}, player, 3);
    studio.shoot(player, "ihalesiz-play");
    playUntilSeen(player, "handFinishPanel");
    studio.shoot(player, "deal-end");
}

void tourEsli(Studio& studio) {
    const Players players = gather(studio, GameMode::YeniEsli, 4);
    Player& declarer = *players[0];
    playUntilTurn(players, declarer, Phase::Auction);
    confirmBid(declarer, "13");
    playUntil(players, [&] { return declarer.sees("playerEsNotification_YourTurn"); });
    studio.shoot(declarer, "esli-declarer", noticesGone);
    studio.shoot(*players[2], "esli-dummy");
    studio.shoot(*players[1], "esli-defender");
    studio.shoot(*players[3], "esli-defender-left");
    // Both defenders again once the dummy's card lies in the trick, beside his column.
    const Seat afterDummy = statusOf(declarer).dummy->next(maxSeats);
    playUntil(players, [&] {
        const TableStatus status = statusOf(declarer);
        return status.phase == Phase::Play && status.mover == afterDummy && !status.desk.empty();
    });
    studio.shoot(*players[1], "esli-defender-trick");
    studio.shoot(*players[3], "esli-defender-left-trick");
    playUntil(players, [&] { return statusOf(declarer).phase == Phase::MatchEnd; });
    studio.shoot(declarer, "esli-match-end");
    // The declarer leads from the open hand while its cards to be played crowd the row: a match or a few more, with
    // him declaring, until the dummy takes a trick early enough.
    const auto leadsFromTheOpenHand = [&] {
        const TableStatus status = statusOf(declarer);
        return status.phase == Phase::Play && status.mover == status.dummy && status.desk.empty() &&
               status.legalCards.size() >= manyPlayable && declarer.sees("playerEsNotification_YourTurn");
    };
    for (int match = 0; match < matchesForALead && !leadsFromTheOpenHand(); ++match) {
        for (Player* player : players) player->tryTap("gameFinishPanel/ready");
        playUntilTurn(players, declarer, Phase::Auction);
        confirmBid(declarer, "13");
        playUntil(players, [&] { return leadsFromTheOpenHand() || statusOf(declarer).phase == Phase::MatchEnd; });
    }
    if (!leadsFromTheOpenHand()) throw Failure("the declarer never led from a full open hand");
    studio.shoot(declarer, "esli-declarer-lead", trickGone);
    // Everybody says the longest sentence while the row lies so, with the line under it lower.
    for (Player* player : players) {
        player->tap("chatBtn");
        player->tap("chatTabButtons/2");
        player->tap("chatTabs/2");
    }
    studio.shoot(declarer, "esli-declarer-lead-chat");
}

void tourGommeli(Studio& studio) {
    Player& player = newGuest(studio);
    playNowWithBots(player, GameMode::Gommeli);
    playUntilTurn({&player}, player, Phase::Auction);
    studio.shoot(player, "gommeli-bidding", noticesGone);
    confirmBid(player, "16");
    playUntilTurn({&player}, player, Phase::Exchange);
    // All four from the lower row, which leaves the upper one full.
    for (int slot = maxHandSize - 4; slot < maxHandSize; ++slot) {
        player.tap("playerCardsParent/Card_" + std::to_string(slot));
        player.world().runFor(rowsClosedUp);
    }
    studio.shoot(player, "gommeli-exchange", 3s);
    player.tap("gommeliChangeCardsBtn");
    studio.shoot(player, "gommeli-new-cards", 3s);
    playUntilFollowing({&player}, player, 2);
    studio.shoot(player, "gommeli-play");
    playUntilSeen(player, "gameFinishPanel");
    studio.shoot(player, "gommeli-match-end");
}

}  // namespace vantorra::sim
