/*
 * Checks how a tournament's players are divided into groups and rooms, then follows simulated
 * entrants through waiting, filling up and leaving. Most panel tests need sim::hostTournament(ada)
 * before the first entrant() call, because without a host the join fails. Tests that end the
 * tournament mode finish with quick play, since reaching an ordinary table shows that the mode is
 * off.
 */
#include "lobby/LobbyFixture.h"
#include "lobby/tournament/Bracket.h"

namespace vantorra {
namespace {

TEST(Bracket, HalvesItsGroupsFromTierToTier) {
    const auto groupCounts = [](int size) {
        std::vector<std::size_t> counts;
        for (const auto& tier : bracketTiers(size)) counts.push_back(tier.size());
        return counts;
    };
    // Groups hold four players: 32 make 8 groups, and the count halves down to 1. 12 players make
    // 3 groups, and half of 3 is rounded down to 1.
    EXPECT_EQ(groupCounts(32), (std::vector<std::size_t>{8, 4, 2, 1}));
    EXPECT_EQ(groupCounts(12), (std::vector<std::size_t>{3, 1}));
    EXPECT_TRUE(groupCounts(3).empty());
    EXPECT_EQ(bracketTiers(16).back().front(), (Vec2{300, 450}));

    // Actor numbers start at 1, so 1 to 4 share group 0, and 33 lies beyond the largest bracket of
    // 32.
    EXPECT_EQ(groupOfActor(4), 0);
    EXPECT_EQ(groupOfActor(5), 1);
    EXPECT_EQ(groupOfActor(33), std::nullopt);
}

TEST(Bracket, NamesARoomForEveryGroup) {
    EXPECT_EQ(tournamentRoomNames(4, "A"), std::vector<std::string>{"A-TOURNAMENT-FINAL"});
    // The names run tier by tier: 16 players have four first rooms at 0 to 3, then semifinals at 4
    // and 5. For 32 the total is 8 + 4 + 2 + 1 = 15.
    EXPECT_EQ(tournamentRoomNames(16, "A").at(5), "A-TOURNAMENT-ROOM-SEMIFINAL-2");
    EXPECT_EQ(tournamentRoomNames(32, "A").at(8), "A-TOURNAMENT-ROOM-QUARTERFINAL-1");
    EXPECT_EQ(tournamentRoomNames(32, "A").size(), 15u);
    EXPECT_TRUE(tournamentRoomNames(12, "A").empty());
}

/// Ada's game has the shipped settings; those who come after her have the tournament's button.
class Tournament : public InLobby {
protected:
    // The base constructor has already launched Ada's game, so the changed setting reaches just
    // the games launched later.
    Tournament() { world.config.showTournamentButton = true; }

    sim::Player& entrant() {
        sim::Player& player = guest();
        player.tap("PanelLobby/Tournament");
        return player;
    }

    void expectQuickPlayToReachATable(sim::Player& player) {
        sim::playNow(player, GameMode::Ihaleli);
        EXPECT_TRUE(player.client().table.status());
        EXPECT_FALSE(player.sees("tournamentPanel"));
    }
};

TEST_F(Tournament, AFailedJoinSwitchesTheModeOff) {
    EXPECT_FALSE(ada.sees("PanelLobby/Tournament"));
    sim::Player& ben = entrant();
    ben.waitFor("noTournamentNotification");
    expectQuickPlayToReachATable(ben);
}

TEST_F(Tournament, CountsThePlayersAndSendsThemBackOnceFull) {
    sim::hostTournament(ada);
    sim::Player& ben = entrant();
    ben.waitForText("2/8 players joined!");
    EXPECT_EQ(ben.client().tournament.roomNamesToJoinOnTournament.at(1), sim::accountId(ada) + "-TOURNAMENT-ROOM-2");

    // The count starts at 2 for the host and Ben; six more entrants make 8.
    for (int count = 2; count < TournamentManager::tournamentPlayerSize; ++count) entrant();
    ben.waitForText("8/8 players joined!");
    ben.waitUntilGone("tournamentPanel", 3s);
    expectQuickPlayToReachATable(ben);
}

TEST_F(Tournament, TheBracketIsWholeInItsViewOnAPhone) {
    sim::hostTournament(ada);
    sim::Player& ben = entrant();
    ben.waitForText("2/8 players joined!");
    const Node& root = ben.client().engine.root();
    const Rect view = root.find("tournamentContent")->worldRect();
    for (const char* tier : {"Tier_1", "Tier_2"}) {
        for (const Node* group : root.findTagged(tier)) {
            const Rect rect = group->worldRect();
            // The intersection equals the group's own rectangle only if no part of the group
            // sticks out of the view.
            EXPECT_EQ(rect.intersection(view), rect) << group->path();
        }
    }
}

TEST_F(Tournament, ItsChannelTellsTheRound) {
    sim::hostTournament(ada);
    sim::Player& ben = entrant();
    // The message is published once, so Ben needs time to be listening on the channel first.
    world.runFor(3s);
    ada.client().chat.publish(sim::accountId(ada) + "-TOURNAMENT-CHAT-CHANNEL",
                              wire::Value::Object{{"NumOfHand", "2"}});
    ben.waitForText("2/2");
}

TEST_F(Tournament, TheBackKeyAndALostConnectionBothEndTheWait) {
    sim::hostTournament(ada);
    sim::Player& ben = entrant();
    sim::Player& cem = entrant();
    ada.waitForText("3/8");
    ben.pressBack();
    cem.roomLink.cut();
    // 3 falls to 1 only if both departures are noticed, the back key's and the cut link's.
    ada.waitForText("1/8");
    expectQuickPlayToReachATable(ben);
    expectQuickPlayToReachATable(cem);
}

}  // namespace
}  // namespace vantorra
