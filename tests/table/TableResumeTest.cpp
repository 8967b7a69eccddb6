/*
 * Plays whole matches in a simulated world and breaks them off on purpose: links are cut or
 * silenced, processes killed or restarted, apps paused. Each test drives a TableRig to a chosen
 * moment, disturbs one or more guests, and lets the match run on, either back in the room or alone
 * against bots. The measure is mostly the same at the end: one stake paid, one match booked, no
 * room error. Since table[0] begins as master, disturbing him also tests who deals and moves in
 * his place.
 */
#include <gtest/gtest.h>

#include "app/Client.h"
#include "rules/Deck.h"
#include "table/TableRig.h"
#include "wire/Json.h"

namespace vantorra {
namespace {

constexpr int tableStake = TableRig::tableStake;

/// He has paid one stake, has been paid one prize, and has seen no room error.
void expectOneMatchBooked(const Guest& guest) {
    // These two assertions guard the indexing below, but a failed one leaves only this helper, so
    // a caller that reads matches[0] afterwards has to check for it. The coins are a net sum: a
    // match without a prize must leave exactly minus one stake.
    ASSERT_EQ(guest.stakes.size(), 1);
    ASSERT_EQ(guest.matches.size(), 1);
    EXPECT_EQ(guest.coinsWon(), guest.matches[0].prize - guest.stakes[0]);
    EXPECT_TRUE(guest.roomErrors.empty());
}

void expectSameMatch(TableRig& table) {
    for (const Guest& guest : table.guests) {
        // Ends this function as well when the helper fails, before matches[0] is read from an
        // empty list.
        ASSERT_NO_FATAL_FAILURE(expectOneMatchBooked(guest));
        EXPECT_EQ(guest.matches[0].totals, table[0].matches[0].totals);
        EXPECT_EQ(guest.gamesResumedAlone, 0);
    }
}

/// Once the stake is paid.
void playUntilPhase(TableRig& table, Phase phase) {
    // Looks at table[0] alone; the other guests may not have reached the phase yet. Waiting for
    // the stake keeps a test from disturbing a match that is not paid for.
    table.playUntil([&] { return !table[0].stakes.empty() && table[0].isIn(phase); });
}

TEST(TableResume, AMasterWhoDropsInAnyPhaseGetsHisSeatAndTheGameBack) {
    using enum Phase;
    const std::pair<GameMode, Phase> cases[]{
        {GameMode::Ihaleli, Auction},  {GameMode::Ihaleli, LastTrick},    {GameMode::Ihalesiz, Play},
        {GameMode::Ihalesiz, Dealing}, {GameMode::YeniEsli, TrumpChoice}, {GameMode::YeniEsli, Play},
        {GameMode::Gommeli, Exchange}, {GameMode::Gommeli, DealEnd},
    };
    for (const auto& [mode, phase] : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << modeCode(mode) << ", phase " << static_cast<int>(phase));
        // A fresh table for each case, so counters such as rejoins start from zero.
        TableRig table({.mode = mode, .deals = 2});
        table.start();
        playUntilPhase(table, phase);
        table[0].player.roomLink.cut();
        table.playUntil([&] { return table[0].rejoins == 1; });
        // Being back is not enough: he must be in the shared game and not in one of his own.
        EXPECT_FALSE(table[0].client().table.aloneGame());
        table.playToMatchEnd();
        expectSameMatch(table);
    }
}

TEST(TableResume, ARestartedPlayerKnowsThePlayedCardsAndAsMasterDealsATrueDeck) {
    TableRig table({.deals = 2});
    table.start();
    table.playUntil([&] { return table[0].status().trick == 3; });
    table.restart(table[1]);
    table.playUntil([&] { return table[1].rejoins == 1; });
    // Leaves the rejoined client a moment to catch up before the two screens are compared.
    table.world.runFor(100ms);
    EXPECT_EQ(table[1].status().hands, table[0].status().hands);
    // The played-cards panel is compared by the opacity of each of its nodes, in order, so a card
    // marked on one screen and not on the other shows up as a difference.
    const auto marksOf = [](const Guest& guest) {
        std::vector<float> marks;
        for (const Node* node : guest.client().tableScreen.playedCards().descendants()) marks.push_back(node->alpha());
        return marks;
    };
    EXPECT_EQ(marksOf(table[1]), marksOf(table[0]));

    // From here table[1] has to deal the second hand himself, with what he learned after his
    // restart. A card he had wrong would spoil the deck checked below.
    table[0].player.kill();
    table.playToMatchEnd();
    ASSERT_EQ(table[1].heard["startNewHand"].size(), 1);
    EXPECT_TRUE(deckFromIDs(*table[1].heard["startNewHand"][0][0].asInts()));
    expectOneMatchBooked(table[1]);
}

TEST(TableResume, ADeputyPlaysAndDealsWhileTheMastersOldLinkLingers) {
    for (const Phase phase : {Phase::Play, Phase::DealEnd}) {
        TableRig table({.deals = 2});
        table.start();
        playUntilPhase(table, phase);
        if (phase == Phase::DealEnd) table.world.runFor(4500ms);
        // Silenced first and disconnected after, unlike cut() in the tests above, so that his old
        // link lingers in the room while he comes back.
        table[0].player.roomLink.silence();
        table[0].client().rooms.disconnect();

        table.playUntil([&] { return table[0].rejoins == 1; });
        // The mastership has not moved, so whatever table[1] did in the meantime he did as deputy.
        EXPECT_FALSE(table[1].client().rooms.isMaster());
        table.playToMatchEnd();
        // Exactly one: the deputy and the returning master must not both deal the second hand.
        EXPECT_EQ(table[1].heard["startNewHand"].size(), 1);
        expectSameMatch(table);
    }
}

TEST(TableResume, OneDealHasOneDeckWhenSomebodyLeavesWhileItIsOnItsWay) {
    TableRig table({.humans = 3, .deals = 2});
    table.start();
    playUntilPhase(table, Phase::DealEnd);
    // Set only now, so that play up to this point ran at normal speed. The long, fixed delay keeps
    // the master's deal on its way long enough for somebody to leave in the middle of it.
    table[0].player.route.minLatency = table[0].player.route.maxLatency = 400ms;
    table.world.runFor(5900ms);
    table[2].player.kill();
    table.playToMatchEnd();
    // A second deck would leave the players with different cards for the same deal.
    EXPECT_EQ(table[1].heard["startNewHand"].size(), 1);
}

TEST(TableResume, ARejoinerWhomTheNextDealBringsBackKeepsNoCopyOfTheOldOne) {
    TableRig table({.deals = 2});
    table.start();
    playUntilPhase(table, Phase::DealEnd);
    table[1].player.roomLink.cut();
    table.playUntil([&] { return table[1].rejoins == 1; });
    // Each deal started once and in order; taking up the old one again after the rejoin would add
    // an entry.
    ASSERT_EQ(table[1].dealsStarted, (std::vector{1, 2}));
    table.playToMatchEnd();

    // Sent away after the match, he has no game left to go on with alone.
    table.send(table[0], "onKickPlayersToJoinAnotherRoom", {});
    table[1].player.waitFor("roomClosedNotification");
    // Ample time for a lone game to start, since the next line can only show that none did.
    table.world.runFor(10s);
    EXPECT_EQ(table[1].gamesResumedAlone, 0);
    expectOneMatchBooked(table[1]);
}

TEST(TableResume, AGameWhoseRoomIsGoneGoesOnAloneFromAnyPhaseAndIsPaidOnce) {
    using enum Phase;
    const std::pair<GameMode, Phase> cases[]{
        {GameMode::Ihaleli, Auction},  {GameMode::Ihaleli, LastTrick}, {GameMode::Ihalesiz, Dealing},
        {GameMode::Ihalesiz, DealEnd}, {GameMode::YeniEsli, Play},     {GameMode::Gommeli, Exchange},
    };
    for (const auto& [mode, phase] : cases) {
        // The game dies with its process too, and comes back with only what the device kept.
        for (const bool isKilled : {false, true}) {
            SCOPED_TRACE(testing::Message() << "mode " << modeCode(mode) << ", phase " << static_cast<int>(phase)
                                            << (isKilled ? ", killed" : ", cut off"));
            TableRig table({.mode = mode, .humans = 1, .deals = 2});
            Guest& guest = table[0];
            table.start();
            playUntilPhase(table, phase);
            // A stake that is still on its way dies with the process.
            table.playUntil([&] { return guest.coinsWon() == -guest.stakes[0]; });
            // Taken before the break, as the client that holds these hands may be gone afterwards.
            const TableStatus before = guest.status();
            if (isKilled) {
                table.restart(guest);
            } else {
                guest.player.roomLink.cut();
            }
            table.playUntil([&] { return guest.gamesResumedAlone == 1; });
            // From the end of a deal, the next one may be dealt at once.
            if (before.phase != DealEnd) {
                EXPECT_EQ(guest.status().hands, before.hands);
            }

            table.playToMatchEnd();
            // Two scores for two deals, the second numbered 2: the resumed deal was neither scored
            // twice nor skipped.
            ASSERT_EQ(guest.dealsScored.size(), 2);
            EXPECT_EQ(guest.dealsScored[1].deal, 2);
            expectOneMatchBooked(guest);
        }
    }
}

TEST(TableResume, AloneTheBotsMakeTheOwnSeatsChoicesOfTheDealAndLeaveHimHisCards) {
    using enum Phase;
    const std::pair<GameMode, Phase> cases[]{
        {GameMode::Ihaleli, Auction},     {GameMode::Ihaleli, TrumpChoice},  {GameMode::Ihalesiz, Auction},
        {GameMode::YeniEsli, Auction},    {GameMode::YeniEsli, TrumpChoice}, {GameMode::Gommeli, Auction},
        {GameMode::Gommeli, TrumpChoice},
    };
    for (const auto& [mode, phase] : cases) {
        // Several seeds, because one deal may never bring the own seat to the choice in question.
        for (const std::uint64_t seed : {1, 2, 3}) {
            SCOPED_TRACE(testing::Message()
                         << "mode " << modeCode(mode) << ", phase " << static_cast<int>(phase) << ", seed " << seed);
            TableRig table({.mode = mode, .humans = 1, .deals = 2, .seed = seed});
            Guest& guest = table[0];
            table.start();
            playUntilPhase(table, phase);
            table.playUntil([&] { return guest.coinsWon() == -guest.stakes[0]; });
            table.restart(guest);
            // He taps nothing: a choice offered to him would run out his clock.
            guest.isIdle = true;
            // Remembers whether he was ever offered a choice outside Phase::Play. It has to be
            // collected at every step, since such an offer could be over again by the time the
            // loop ends.
            bool wasAsked = false;
            table.playUntil([&] {
                // After the restart he is away from the table for a while, and his status is read
                // only once he is back.
                if (!guest.isAtTable()) return false;
                const TableStatus status = guest.status();
                wasAsked = wasAsked || (status.isOwnMove && status.phase != Play);
                // Stops at his first turn, or at the end of the deal if he never gets one. A turn
                // in the wrong phase stops it as well, so the failure is reported by the check
                // below and not by a wait that never ends.
                return guest.gamesResumedAlone == 1 && (status.isOwnMove || guest.dealsScored.size() == 1);
            });
            EXPECT_FALSE(wasAsked);
            EXPECT_TRUE(guest.dealsScored.size() == 1 || guest.isIn(Play));

            // He has to tap again from here, or his own turns would run out the clock for the rest
            // of the match.
            guest.isIdle = false;
            table.playToMatchEnd();
            expectOneMatchBooked(guest);
        }
    }
}

TEST(TableResume, AKeptGameThatIsDamagedIsLetGoAfterARestart) {
    constexpr std::string_view key = "LastPlayedRoomGame";
    using Damage = std::function<void(Preferences&, EncryptedPreferences&)>;
    // Three kinds of damage: text cut in half, a mebibyte of the letter A, and a game that
    // decrypts and parses but contradicts itself. The last one can only be caught by checking the
    // cards.
    const std::initializer_list<Damage> damages{
        [&](Preferences& stored, EncryptedPreferences&) {
            const std::string text = stored.getString(key);
            stored.setString(key, text.substr(0, text.size() / 2));
        },
        [&](Preferences& stored, EncryptedPreferences&) { stored.setString(key, std::string(1 << 20, 'A')); },
        [&](Preferences&, EncryptedPreferences& encrypted) {
            // Soundly encrypted, but with a card in two places.
            wire::Value game = wire::parseJson(encrypted.getString(key).value()).value();
            // Entry 9 of the kept game is the first hand. Copying its second card over the first
            // puts one card there twice and loses another.
            wire::Value::Array& firstHand = *(*game.asArray())[9].asArray();
            firstHand[0] = firstHand[1];
            encrypted.setString(key, wire::toJson(game));
        },
    };
    for (const Damage& damage : damages) {
        TableRig table({.humans = 1});
        Guest& guest = table[0];
        table.start();
        playUntilPhase(table, Phase::Play);
        // Without a kept game here, the absence of the key at the end would prove nothing.
        ASSERT_TRUE(guest.player.preferences.hasKey(key));
        // Done while the old client still runs, because its encrypted store is needed to write the
        // third kind; the restart then reads what was left behind.
        damage(guest.player.preferences, guest.client().account.encrypted);
        table.restart(guest);
        guest.player.waitFor("friendCloseTableNotification");
        EXPECT_EQ(guest.gamesResumedAlone, 0);
        // The damaged game is removed as well as ignored, so it does not come up again at the next
        // start.
        EXPECT_FALSE(guest.player.preferences.hasKey(key));
    }
}

TEST(TableResume, ARejoinerWhomNoMoveReachesAnyMoreFinishesAlone) {
    TableRig table({});
    table.start();
    // Trick 13 with three cards on the desk leaves a single card in the deal. Once that is played,
    // there is no further move in it that could reach the paused player.
    table.playUntil([&] { return table[0].status().trick == 13 && table[0].status().desk.size() == 3; });
    table[1].player.setPaused(true);
    table[0].player.route.minLatency = table[0].player.route.maxLatency = 1s;
    table.world.runFor(1s);
    table[1].player.setPaused(false);

    table.playUntil([&] { return !table[1].matches.empty(); }, 30s);
    table.playToMatchEnd();
    EXPECT_EQ(table[1].gamesResumedAlone, 1);
    for (const Guest& guest : table.guests) expectOneMatchBooked(guest);
}

TEST(TableResume, ARejoinerWhoIsLeftAsMasterGoesOnAlone) {
    TableRig table({});
    table.start();
    playUntilPhase(table, Phase::Play);
    table.playUntil([&] { return table[0].status().isOwnMove; });
    // His turn stays open, so the game stands still and no move can bring the other back before
    // the master is killed.
    table[0].isIdle = true;
    table[1].player.roomLink.cut();
    table.playUntil([&] { return table[1].isIn(Phase::Rejoining); });
    table[0].player.kill();

    table.playUntil([&] { return !table[1].matches.empty(); });
    // Gives a second payment time to arrive, if there were one, before the match is counted as
    // booked once.
    table.world.runFor(2s);
    EXPECT_EQ(table[1].gamesResumedAlone, 1);
    EXPECT_EQ(table[1].matches[0].stake, tableStake);
    expectOneMatchBooked(table[1]);
}

TEST(TableResume, ARejoinerPlaysForTheStakeHePaidThoughTheOtherWasLeftToPayTheLoneOne) {
    TableRig table({});
    sim::Route& route = table[0].player.route;
    // The delay holds table[0] back during the start, so that table[1] pays first. He is then
    // paused, and table[0] is left to pay the stake of 100 for a lone game.
    route.minLatency = route.maxLatency = 300ms;
    table.start();
    route.minLatency = route.maxLatency = 0s;
    table.playUntil([&] { return !table[1].stakes.empty(); });
    table[1].player.setPaused(true);
    table.playUntil([&] { return !table[0].stakes.empty(); });
    table[1].player.setPaused(false);
    table.playUntil([&] { return table[1].rejoins == 1; });
    table.playToMatchEnd();
    ASSERT_EQ(table[0].stakes, std::vector{100});
    // Guests of one match may thus have different stakes; each is settled by what he paid himself.
    EXPECT_EQ(table[1].matches.at(0).stake, tableStake);
}

TEST(TableResume, APlayerWhoLeftForGoodCannotComeBackByInvitation) {
    TableRig table({});
    table.start();
    playUntilPhase(table, Phase::Play);
    // Leaving by the back button and confirming is a decision, unlike the broken links elsewhere,
    // so the seat is not kept for him.
    table[1].player.pressBack();
    table[1].player.tap("areYouSureLeavePanel/Confirm");
    table.world.runFor(1s);
    table.join(table[1]);
    table[1].player.waitFor("roomClosedNotification");
    EXPECT_FALSE(table[1].isAtTable());

    table.playToMatchEnd();
    expectOneMatchBooked(table[0]);
}

TEST(TableResume, TheClockStartsOverWhenAMovePassesToSomebodyElse) {
    TableRig table({.humans = 4});
    table.start();
    table.playUntil([&] { return table[1].isIn(Phase::Play) && table[1].status().isOwnMove; });
    // The mover falls silent just before his time is up, and then the master, just before his bot would move.
    table.world.runFor(19800ms);
    table[1].player.roomLink.silence();
    table[1].player.route.isOffline = true;
    // Waits until the master has noticed that seat 1 is empty; the delay that follows is measured
    // from that moment.
    ASSERT_TRUE(table.world.runUntil([&] { return !table[0].client().table.playerAt(Seat(1)); }));
    table.world.runFor(600ms);
    table[0].client().rooms.setRoomProperties({{"LAST_SIGN_OF_LIFE", 1}});
    // Lets the property go out before the link falls silent; in the other order it could not reach
    // the room.
    table.world.step();
    table[0].player.roomLink.silence();
    table[0].player.route.isOffline = true;

    // Two seats in a row are lost close to a deadline, and the match can end only if somebody else
    // takes over the pending move. Only table[2] is checked, as the other two are offline.
    table.playToMatchEnd();
    expectOneMatchBooked(table[2]);
}

}  // namespace
}  // namespace vantorra
