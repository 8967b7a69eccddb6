/*
 * Plays matches among simulated guests and checks what the table makes of bids, cards, stakes,
 * votes and departures. A typical test builds a TableRig, brings it to the phase of interest and
 * disturbs it there, with a tap, a message sent through table.send, a frozen or killed game, or a
 * changed room property. It then reads the outcome from the guests' status, the messages they
 * heard, their matches and stakes, or the back office. The number of humans matters, since bots
 * fill the other seats and a lone player plays for a lower stake.
 */
#include <algorithm>
#include <numeric>

#include <gtest/gtest.h>

#include "app/Client.h"
#include "rules/Bots.h"
#include "server/BackOffice.h"
#include "sim/Errands.h"
#include "table/SeatProperties.h"
#include "table/TableRig.h"
#include "variants/ihalesiz/IhalesizBot.h"
#include "wire/Json.h"

namespace vantorra {
namespace {

using wire::Value;

constexpr int tableStake = TableRig::tableStake;
const Value::Array nobodyPassed{false, false, false, false};

// A complete deck in the order of its ids. Forged deals use it so that their refusal cannot be put
// down to bad cards.
Value orderedCards() {
    std::vector<int> cardIDs(cardCount);
    std::iota(cardIDs.begin(), cardIDs.end(), 0);
    return Value::arrayOf(cardIDs);
}

TEST(TableFlow, ALonePlayerPlaysForAHundredAndIsSentBackWhenHeAsksForMore) {
    TableRig table({.humans = 1});
    table.start();
    table.playToMatchEnd();
    EXPECT_EQ(table[0].coinsWon(), table[0].matches.at(0).prize - 100);
    EXPECT_EQ(table[0].client().rooms.room()->property("C0"), 100);

    // The button asks for the next match at once, which sends a lone player out. If he lets the
    // countdown run instead, he does get a second match, as a later test shows.
    table[0].player.tap("gameFinishPanel/ready");
    table[0].player.waitFor("otherPlayersLeftRoomNotification");
    EXPECT_FALSE(table[0].isAtTable());
}

TEST(TableFlow, ALonePlayerSeesAndReportsTheHundredFromTheDeal) {
    TableRig table({.humans = 1});
    table.start();
    ASSERT_TRUE(table[0].isIn(Phase::Dealing));
    sim::Player& player = table[0].player;
    EXPECT_EQ(player.textOf("coinForGameText"), "100");
    EXPECT_EQ(player.textOf("Seat_0/GoldLabel"), "4,9K");
    EXPECT_TRUE(player.sees("gameStartCoinDecreasedNotification"));

    const auto events = table.world.backOffice().events(server::EventChannel::Player);
    const auto started = std::ranges::find(events, "player_game_started", &server::LoggedEvent::name);
    ASSERT_NE(started, events.end());
    EXPECT_EQ(started->body["GAME_START_COIN"], 100);
}

TEST(TableFlow, ALonePlayerIsToldOfTheLowerStakeAtEveryMatch) {
    TableRig table({.humans = 1});
    table.start();
    table.playToMatchEnd();
    // He lets the countdown start the next match, at the stake that the first one left behind.
    bool isToldAgain = false;
    // The notification comes and goes, so the condition looks for it at each check; asking only
    // after the second stake could miss it.
    table.playUntil([&] {
        isToldAgain = isToldAgain || table[0].player.sees("gameStartCoinDecreasedNotification");
        return table[0].stakes.size() == 2;
    });
    EXPECT_TRUE(isToldAgain);
    EXPECT_EQ(table[0].stakes, (std::vector{100, 100}));
}

TEST(TableFlow, ThePlayedCardsThatCoverTheHandMakeWayWhenHisCardIsDue) {
    TableRig table({.humans = 1});
    Guest& ada = table[0];
    table.start();
    table.playUntil([&] { return ada.isIn(Phase::Play) && !ada.status().isOwnMove; });
    // Idle, he leaves his turn open while the panel is examined; otherwise his card could be
    // played under the test.
    ada.isIdle = true;
    // Asks for cards that can be tapped, not merely seen, because a panel over the hand blocks the
    // taps and leaves the cards where they are.
    const auto canTapACard = [&] {
        for (int slot = 0; slot < rankCount; ++slot)
            if (ada.player.canTap("playerCardsParent/Card_" + std::to_string(slot))) return true;
        return false;
    };
    ada.player.tap("cardsButton");
    table.world.runFor(1s);
    ASSERT_TRUE(ada.player.sees("openedCardsPanel"));

    table.playUntil([&] { return ada.status().isOwnMove; });
    table.world.runFor(1s);
    EXPECT_FALSE(ada.player.sees("openedCardsPanel"));
    EXPECT_TRUE(canTapACard());
    // Opened again during his move, it stays until he puts it away.
    ada.player.tap("cardsButton");
    table.world.runFor(1s);
    EXPECT_TRUE(ada.player.sees("openedCardsPanel"));
    EXPECT_FALSE(canTapACard());
}

TEST(TableFlow, TheOwnCoinLabelShowsALevelBonusPaidAtTheMatchEnd) {
    TableRig table({.humans = 1});
    Guest& ada = table[0];
    ada.client().account.profile.XP = 9;  // one short of level 2
    table.start();
    table.playToMatchEnd();
    // Without a bonus the label would be right for the wrong reason, and the test would prove
    // nothing.
    ASSERT_GT(ada.bonuses, 0);
    // The expected text comes from the server's balance, so a client that forgot the bonus in both
    // its profile and its label would still fail.
    const int balance = table.world.backOffice().balance(sim::accountId(ada.player));
    EXPECT_EQ(ada.player.textOf("Seat_0/GoldLabel"), ada.client().ui.compactCoins(balance));
}

TEST(TableFlow, AMoveThatArrivesDuringTheDealWaitsForItsEnd) {
    TableRig table({.humans = 4});
    table.start();
    // The third argument of startNewGame is the seat before the first speaker's: 3 gives (3 + 1) %
    // 4 = 0.
    const int firstSpeaker = (*table[0].heard["startNewGame"].at(0)[2].asInt() + 1) % 4;
    table.send(table[firstSpeaker], "PlayerSayIhaleReceived", {firstSpeaker, 9, 4, firstSpeaker, nobodyPassed});
    table.world.runFor(500ms);
    // The bid has had half a second to arrive and the deal is still running, so the bid must be
    // waiting and not lost when the auction opens.
    ASSERT_TRUE(table[1].isIn(Phase::Dealing));

    ASSERT_TRUE(table.world.runUntil([&] { return table[1].isIn(Phase::Auction); }));
    table.world.runFor(200ms);
    for (const Guest& guest : table.guests) {
        EXPECT_EQ(guest.status().highestBid, 9);
        EXPECT_EQ(guest.status().mover, Seat(firstSpeaker).next(4));
    }
}

TEST(TableFlow, ATimeOutDuringTheConfirmationOfAHighBidSendsOneMove) {
    TableRig table({.humans = 4});
    table.start();
    ASSERT_TRUE(table.world.runUntil([&] { return table[0].isIn(Phase::Auction); }));
    const int speaker = table[0].status().mover->index();
    sim::Player& player = table[speaker].player;
    // A bid this high asks for confirmation first, so the tap alone sends nothing and the turn's
    // clock goes on.
    player.tap("ihalePanel/12");
    player.waitFor("ihaleSelectionWarningPanel");

    auto& bids = table[0].heard["PlayerSayIhaleReceived"];
    ASSERT_TRUE(table.world.runUntil([&] { return !bids.empty(); }, 21s));
    // Late taps on both panels, which may already be closed, hence tryTap. Neither may add a
    // second bid.
    player.tryTap("ihaleSelectionWarningPanel/Confirm");
    player.tryTap("ihalePanel/8");
    table.world.runFor(5s);
    // The one message carries the time-out's 4, neither the unconfirmed 12 nor the late 8.
    EXPECT_EQ(Value(bids), Value(Value::Array{Value::Array{speaker, 4, 4, speaker, nobodyPassed}}));
}

TEST(TableFlow, AMoveThatComesFirstCallsOffTheBotThatWasAboutToMakeIt) {
    TableRig table({});
    table.start();
    // Seat 3 is a bot, and the master at seat 0 plays after it in the same trick.
    table.playUntil([&] {
        const TableStatus status = table[0].status();
        // With fewer than three cards on the desk, seat 3 does not close the trick and seat 0 is
        // next. The thirteenth trick is left out because its cards are played automatically.
        return status.phase == Phase::Play && status.mover == Seat(3) && status.desk.size() < 3 && status.trick < 13;
    });
    const TableStatus status = table[0].status();
    const auto& cards = table[0].heard["PlayerCardReceived"];
    const std::size_t before = cards.size();
    // Seat, card, place in the trick and trick number. With two cards on the desk, the bot's card
    // takes place 3.
    const Value played = Value::Array{3, status.legalCards.lowest().cardID(), status.desk.size() + 1, status.trick};
    table.send(table[0], "PlayerCardReceived", *played.asArray());

    // Long enough for the bot to play as well if its move had not been called off; the count below
    // would then be two higher or more, or the table would be in error.
    table.world.runFor(3s);
    ASSERT_EQ(cards.size(), before + 1);
    EXPECT_EQ(Value(cards.back()), played);
    EXPECT_TRUE(table[0].status().isOwnMove);
}

TEST(TableFlow, TheRemoteSettingChoosesHowIhalesizBotsDeclare) {
    // Counts the hands on which the two estimates disagree. If there were none, the test would
    // pass whichever one the setting chose.
    int differences = 0;
    for (const bool isNew : {false, true}) {
        TableRig table(
            {.mode = GameMode::Ihalesiz, .humans = 1, .titleData = {{"isNewIhalesizAI", isNew ? "1" : "0"}}});
        table.start();
        // Copied before anyone plays, since the estimates are made from the full hands.
        const PerSeat<CardSet> dealt = table[0].status().hands;
        table.playUntil([&] { return table[0].isIn(Phase::Play); });
        for (const Value& declaration : table[0].heard["PlayerSayIhaleReceived"]) {
            const Seat seat(*declaration[0].asInt());
            if (seat == Seat(0)) continue;
            const double old = estimateByHonours(dealt[seat]), young = estimateWithSpades(dealt[seat]);
            // Only whole tricks are declared, so the comparison is made after the cut: 4.2 and 4.9
            // both declare 4 and do not count as different.
            differences += static_cast<int>(old) != static_cast<int>(young);
            EXPECT_EQ(declaration[1], std::min(static_cast<int>(isNew ? young : old), 13)) << "seat " << seat.index();
        }
    }
    EXPECT_GT(differences, 0);
}

TEST(TableFlow, TheFirstTrumpButtonNamesSpadesAndTheLastDiamonds) {
    // Suits are numbered from diamonds at 0 to spades at 3, so the first button stands for the
    // highest number and the last for the lowest.
    for (const auto& [button, trump] :
         {std::pair{"kozPanel/0", Trump::Spades}, std::pair{"kozPanel/3", Trump::Diamonds}}) {
        TableRig table({.humans = 4});
        table.start();
        table.playUntil([&] { return table[0].isIn(Phase::TrumpChoice); });
        table[table[0].status().declarer.index()].player.tap(button);
        ASSERT_TRUE(table.world.runUntil([&] { return table[0].isIn(Phase::Play); }));
        for (const Guest& guest : table.guests) EXPECT_EQ(guest.status().trump, trump) << button;
    }
}

TEST(TableFlow, AnIdlePlayerGetsThreeCardsPlayedAndIsThenSentToTheLobby) {
    TableRig table({});
    table[1].isIdle = true;
    table.start();
    table.playUntil([&] { return !table[1].isAtTable(); });
    // Of his 13 cards three were played for him before he was sent away.
    EXPECT_EQ(table[0].status().hands[Seat(1)].size(), 10);
    table[1].player.waitFor("kickedNotificationPanel");
    EXPECT_EQ(table[1].client().account.profile.NUM_UNFINISHED, 1);
    // With the room forgotten, his next start has no match to go back to.
    EXPECT_FALSE(table[1].client().account.rememberedRoom.name());

    table.playToMatchEnd();
    EXPECT_EQ(table[0].matches.size(), 1);
    EXPECT_EQ(table[1].coinsWon(), -tableStake);
}

TEST(TableFlow, AMoveThatNeverComesEndsInARoomErrorWithARefundUpToTheFiftieth) {
    TableRig table({.humans = 3});
    table.start();
    table.playUntil([&] { return table[0].isIn(Phase::Play) && table[0].status().mover == Seat(0); });
    // This player has used up his refunds: the coming error is his 51st, so he loses his stake.
    // The player at seat 0, with a lower count, gets three stakes back and is two ahead.
    table[1].client().account.profile.NUM_GAME_ERROR = 50;
    table[2].isIdle = true;
    table[2].client().engine.hooks.onPause = [](bool) {};  // His game freezes, while his link stays alive.
    table[2].client().engine.setPaused(true);

    table.playUntil([&] { return !table[0].isAtTable() && !table[1].isAtTable(); });
    table.world.runFor(2s);
    EXPECT_EQ(table[0].roomErrors, std::vector{3});
    EXPECT_EQ(table[0].coinsWon(), 3 * tableStake - tableStake);
    EXPECT_TRUE(table[0].player.seesText("1500"));
    EXPECT_EQ(table[0].client().account.profile.NUM_UNFINISHED, 0);
    EXPECT_EQ(table[1].coinsWon(), -tableStake);
    EXPECT_EQ(table[1].client().account.profile.NUM_GAME_ERROR, 51);
}

TEST(TableFlow, ARefundIsBookedOnceThoughTheGameExitsRightAfterTheRoomError) {
    TableRig table({.humans = 3});
    table[2].isIdle = true;
    table[2].client().engine.hooks.onPause = [](bool) {};
    table.start();
    // Freezing him only after his stake is taken makes sure that the match has begun when it
    // breaks down.
    table.playUntil([&] { return !table[2].stakes.empty(); });
    table[2].client().engine.setPaused(true);  // before his first bid

    table.playUntil([&] { return !table[0].roomErrors.empty() && !table[1].roomErrors.empty(); });
    // The restart comes before the refund can be relied on to have been booked, so the next login
    // may have to finish it.
    table.restart(table[0]);
    table.world.runFor(20s);
    // The references keep the guests from being copied into the list.
    for (Guest& guest : {std::ref(table[0]), std::ref(table[1])}) {
        EXPECT_EQ(guest.roomErrors, std::vector{1});
        // One refund of three stakes less the own stake leaves two; a refund booked twice would
        // leave five.
        EXPECT_EQ(guest.coinsWon(), 3 * tableStake - tableStake);
    }
}

TEST(TableFlow, AMemberCannotSeatDealOrKickButTheMoverBreaksTheTableWithANumberThatIsNoCard) {
    TableRig table({.humans = 3, .deals = 2});
    // If it were obeyed, this would put the player of seat 2 on seat 3, which the check of ownSeat
    // below would show.
    table.send(table[1], "onSeatUpdated", {3, sim::accountId(table[2].player), "null", "X", 1, 1, nullptr});
    table.send(table[1], "startNewGame", {orderedCards(), tableStake, 0});
    table.send(table[1], "onKickPlayersToJoinAnotherRoom", {});
    table.send(table[1], "onKickPlayer", {sim::accountId(table[2].player), nullptr});
    table.world.runFor(1s);
    ASSERT_TRUE(table[2].isIn(Phase::Waiting));
    EXPECT_EQ(table[2].status().ownSeat, Seat(2));

    table.start();
    table.playUntil([&] { return table[2].isIn(Phase::DealEnd); });
    // Sent between two deals, when a new hand really is due, so that only the sender is wrong.
    table.send(table[1], "startNewHand", {orderedCards(), 14, 1, Value::Array{0, 99, 0, 0}, 0, 4, 0});
    table.world.runFor(1s);
    EXPECT_TRUE(table[2].isIn(Phase::DealEnd));

    table.playUntil([&] { return table[1].isIn(Phase::Play) && table[1].status().isOwnMove; });
    const TableStatus status = table[1].status();
    // Card ids run from 0 to 51, so 52 is the first that names no card. Seat, place and trick are
    // all correct, and it is the sender's turn: unlike the forgeries above, this message is acted
    // on, and ends the match for everyone.
    table.send(table[1], "PlayerCardReceived", {1, 52, status.desk.size() + 1, status.trick});
    table.world.runFor(2s);
    for (const Guest& guest : table.guests) EXPECT_EQ(guest.roomErrors, std::vector{9});
}

TEST(TableFlow, OnlyOwnVotesAfterTheLastCardStartTheNextMatchEarly) {
    TableRig table({});
    table.start();
    table.playUntil([&] { return table[0].status().trick == 13; });
    // His own vote, but sent before the last card is played, so it must not count later.
    table.send(table[1], "SetPlayerIsReadyOnGameFinish", {1, true});
    table.playToMatchEnd();
    table[0].player.tap("gameFinishPanel/ready");
    // The master votes in the name of seat 1. Were either this or the early vote counted, both
    // players would be ready and the next match would start.
    table.send(table[0], "SetPlayerIsReadyOnGameFinish", {1, true});
    table.world.runFor(3s);
    ASSERT_TRUE(table[0].isIn(Phase::MatchEnd));

    table[1].player.tap("gameFinishPanel/ready");
    // The short limit tells a start by votes from one by the countdown, for which the next test
    // allows 40 s.
    table.playUntil([&] { return table[0].stakes.size() == 2 && table[1].stakes.size() == 2; }, 8s);
    EXPECT_EQ(table[1].status().totals, PerSeat<int>{});
}

TEST(TableFlow, APlayerWhoCannotPayTheNextStakeLeavesWhenTheCountdownEnds) {
    TableRig table({});
    table.start();
    table.playToMatchEnd();
    // One coin short of the stake.
    table[1].client().account.profile.BC_COIN = tableStake - 1;
    table.playUntil([&] { return table[0].stakes.size() == 2; }, 40s);
    EXPECT_FALSE(table[1].isAtTable());
    EXPECT_EQ(table[1].stakes.size(), 1);
    // With the other human gone he is alone, and so plays for the lower stake.
    EXPECT_EQ(table[0].stakes.back(), 100);
}

TEST(TableFlow, TheSeatOfAPlayerWhoLeftIsFreeForALaterJoinerWhoBecomesMaster) {
    TableRig table({.humans = 3});
    // Seats 0 and 1 become free; the joiner is expected on the lower one.
    table[0].player.pressBack();
    table[1].player.pressBack();
    table.world.runFor(1s);
    Guest& joiner = table.addGuest();
    table.join(joiner);
    table.playUntil([&] { return joiner.status().ownSeat == Seat(0); });
    // The last of the first three leaves, so the joiner is alone and has to lead the match as
    // master.
    table[2].player.pressBack();
    table.world.runFor(1s);

    table.start();
    table.playToMatchEnd();
    EXPECT_EQ(joiner.matches.size(), 1);
}

TEST(TableFlow, AStrangerIsSentAwayFromARunningMatch) {
    TableRig table({});
    table.start();
    Guest& stranger = table.addGuest();
    table.join(stranger);
    stranger.player.waitFor("roomClosedNotification");
    EXPECT_FALSE(stranger.isAtTable());
    EXPECT_EQ(stranger.coinsWon(), 0);
}

TEST(TableFlow, AStrangerNamedForATakenSeatDoesNotTakeItFromItsPlayer) {
    TableRig table({});
    table.start();
    Guest& stranger = table.addGuest();
    RoomClient& master = table[0].client().rooms;
    const std::string victim = table[1].client().rooms.playerName();
    const Seat seat =
        *std::ranges::find_if(allSeats, [&](Seat seat) { return master.room()->property(seatKey(seat)) == victim; });
    // Names the stranger for the seat under one key, while the other key still gives it to its
    // player. The second must win, and must stay as it was.
    master.setRoomProperties({{firstSeatKey(seat), stranger.client().rooms.playerName()}});
    table.join(stranger);
    stranger.player.waitFor("roomClosedNotification");
    EXPECT_EQ(master.room()->property(seatKey(seat)), wire::Value(victim));
    table.playToMatchEnd();
    EXPECT_EQ(table[1].matches.size(), 1U);
    EXPECT_EQ(stranger.coinsWon(), 0);
}

TEST(TableFlow, ANewcomerDoesNotStayAtATableWhoseSeatsCannotBeRead) {
    // Text where a number belongs, and null where a name belongs.
    const wire::Properties cases[]{{{"SEAT0_BC_COIN", "many"}}, {{"SEAT0_DISPLAY_NAME", nullptr}}};
    for (const wire::Properties& garbled : cases) {
        TableRig table({.humans = 1});
        table[0].client().rooms.setRoomProperties(garbled);
        Guest& newcomer = table.addGuest();
        table.join(newcomer);
        newcomer.player.waitFor("roomClosedNotification");
        EXPECT_FALSE(newcomer.isAtTable());
    }
}

TEST(TableFlow, OpenPanelsMakeWayForTheAutomaticLastCard) {
    TableRig table({.humans = 1});
    int closings = 0;
    table[0].client().table.hooks.CloseOpenedPanelsInGame = [&] {
        // Counts only the last trick, because the hook may also be called at other moments of the
        // match.
        if (table[0].isIn(Phase::Play) && table[0].status().trick == 13) ++closings;
    };
    table.start();
    table.playToMatchEnd();
    EXPECT_EQ(closings, 1);
}

TEST(TableFlow, AtATableOfThreeOnlyTheOthersSeeABalloonForAPickedTrump) {
    TableRig table({.mode = GameMode::Gommeli, .humans = 3});
    table.start();
    table.playUntil([&] { return table[0].isIn(Phase::TrumpChoice); });
    const int declarer = table[0].status().declarer.index();
    // Lets balloons left from the auction go, so that those seen later belong to the choice of
    // trump.
    table.world.runFor(3s);
    table.playUntil([&] { return table[declarer].isIn(Phase::Exchange); });
    table.world.runFor(500ms);
    EXPECT_FALSE(table[declarer].player.sees("Balloon_0"));
    // The balloons are numbered from each viewer's own place. The player after the declarer sees
    // him at place 3, the one just before his own.
    EXPECT_TRUE(table[(declarer + 1) % 3].player.sees("Balloon_3"));
}

TEST(TableFlow, AFriendOfTheMasterBecomesHisPartner) {
    TableRig table({.mode = GameMode::YeniEsli, .humans = 1});
    table[0].client().table.hooks.isFriend = [](const std::string&) { return true; };
    // Both joiners count as friends. The first gets seat 2, opposite the master at seat 0; with
    // that taken, the second has to make do with seat 1.
    for (const int seat : {2, 1}) {
        Guest& guest = table.addGuest();
        table.join(guest);
        table.playUntil([&] { return guest.status().ownSeat.has_value(); });
        EXPECT_EQ(guest.status().ownSeat, Seat(seat));
    }
}

TEST(TableFlow, TheExchangeOfADeclarerWhoLeftIsSentOnceWhoeverElseLeaves) {
    TableRig table({.mode = GameMode::Gommeli, .humans = 3});
    table.start();
    table.playUntil([&] { return table[0].isIn(Phase::Exchange); });
    const int declarer = table[0].status().declarer.index();
    // Picks one survivor for any declarer: with declarer 0 guest 1 stays and guest 2 leaves, with
    // 1 it is guest 0 and guest 2, with 2 it is guest 0 and guest 1.
    Guest& stayer = table[declarer == 0 ? 1 : 0];
    table[declarer].player.kill();
    // The second departure falls shortly after the first, so the exchange may already be under way
    // for the absent declarer and must not be started again.
    table.world.runFor(400ms);
    table[declarer == 2 ? 1 : 2].player.kill();

    table.playToMatchEnd();
    EXPECT_EQ(stayer.heard["ChangeCard"].size(), 1);
    EXPECT_EQ(stayer.matches.size(), 1);
}

TEST(TableFlow, ALeadThatArrivesWhileTheExchangeIsShownWaitsForIt) {
    TableRig table({.mode = GameMode::Gommeli, .humans = 3});
    table.start();
    table.playUntil([&] { return !table[0].heard["ChangeCard"].empty(); });
    const Seat declarer = table[0].status().declarer;
    const Card lead = table[0].status().hands[declarer].lowest();
    table.send(table[declarer.index()], "PlayerCardReceived", {declarer.index(), lead.cardID(), 1, 1});
    table.world.runFor(500ms);
    // The lead has arrived by now, but the phase must not change while the exchanged cards are on
    // show.
    for (const Guest& guest : table.guests) ASSERT_TRUE(guest.isIn(Phase::Exchange));

    table.world.runFor(2s);
    for (const Guest& guest : table.guests) EXPECT_EQ(guest.status().desk, Trick{lead});
}

/// Has the declarer of a Duo table lead his lowest card the moment the play opens.
Card leadAsSoonAsThePlayOpens(TableRig& table) {
    table.start();
    table.playUntil([&] { return table[0].isIn(Phase::Play); });
    const Seat declarer = table[0].status().declarer;
    const Card lead = table[0].status().hands[declarer].lowest();
    // The first card of the first trick. No time passes after the send, so callers get the table
    // with the lead still on its way.
    table.send(table[declarer.index()], "PlayerCardReceived", {declarer.index(), lead.cardID(), 1, 1});
    return lead;
}

TEST(TableFlow, ALeadThatArrivesWhileTheOpenHandIsLaidOutWaitsForIt) {
    TableRig table({.mode = GameMode::YeniEsli, .humans = 4});
    const Card lead = leadAsSoonAsThePlayOpens(table);
    const Seat declarer = table[0].status().declarer;
    table.world.runFor(500ms);
    // Looks at the partner's table, where the desk must stay empty until the open hand has been
    // laid out.
    EXPECT_TRUE(table[declarer.partner().index()].status().desk.empty());

    table.world.runFor(2500ms);
    for (const Guest& guest : table.guests) EXPECT_EQ(guest.status().desk, Trick{lead});
}

TEST(TableFlow, TheDefendersSecondSetUpDoesNotDisturbATurnAfterTheLead) {
    TableRig table({.mode = GameMode::YeniEsli, .humans = 4});
    leadAsSoonAsThePlayOpens(table);
    const Seat declarer = table[0].status().declarer;
    Guest& defender = table[declarer.next(4).index()];
    ASSERT_TRUE(table.world.runUntil([&] { return defender.status().isOwnMove; }));
    // Nobody plays for the defender, so the second card comes from his time-out. A clock started
    // afresh by the second set-up would run past this limit.
    EXPECT_TRUE(table.world.runUntil([&] { return defender.status().desk.size() == 2; }, 20300ms));
}

TEST(TableFlow, TheMasterUploadsTheRecordOfADeal) {
    TableRig table({.mode = GameMode::Gommeli});
    table.start();
    const PerSeat<CardSet> dealt = table[0].status().hands;
    table.playToMatchEnd();

    const std::string json =
        table.world.backOffice().storedObjects().at("vantorra_online_game_data/gommeli/" + table.roomName + ".json");
    // Compared as text because the order of the first keys matters, which the parsed value would
    // not show.
    EXPECT_TRUE(json.starts_with(R"({"game_id":")" + table.roomName + R"(","which_player_starts_bidding":"p)"));
    const Value record = *wire::parseJson(json);
    EXPECT_EQ(record["coin"], tableStake);
    EXPECT_EQ(record["bot_players"], Value(Value::Array{"p3"}));
    EXPECT_EQ(record["bids"].items().size(), table[0].heard["PlayerSayIhaleReceived"].size());
    // Players are numbered from one, so p2 sits at Seat(1). A hand is a row indexed by card id,
    // with 1 for a card held at the deal.
    EXPECT_EQ(record["hands_p2"][dealt[Seat(1)].highest().cardID()], 1);
    EXPECT_EQ(record["scores_p2"], table[0].dealsScored.at(0).tricks[Seat(1)]);
    // Three hands of 16 cards, with four cards set aside, make up the 52.
    ASSERT_EQ(record["tricks"].items().size(), 16);
    EXPECT_EQ(record["player_who_wins_bidding"], "p" + std::to_string(*record["tricks"][0]["first_player"].asInt()));
    // The winner of a trick leads the next one.
    EXPECT_EQ(record["tricks"][1]["first_player"], record["tricks"][0]["winner"]);
}

}  // namespace
}  // namespace vantorra
