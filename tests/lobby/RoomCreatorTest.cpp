/*
 * Checks the rules for stakes, bands and variants as plain functions, then plays through creating,
 * searching and joining tables with simulated clients. In the fixture, create() takes a player
 * through the create panel and returns once there is a room, so a later search can list it.
 * found() lets a running search end and reads the stakes from its rows, which is how most search
 * tests tell one table from another. The last test follows the settings links to the addresses
 * that were opened.
 */
#include "lobby/LobbyFixture.h"
#include "lobby/tables/TableChoices.h"
#include "platform/engine/Button.h"
#include "platform/engine/ScrollView.h"
#include "sim/TablePlay.h"

namespace vantorra {
namespace {

TEST(TableChoices, BandsAndStakesEndAtTheBalance) {
    RemoteSettings remote;
    remote.selectablePricesList = {250, 500, 1000};
    remote.selectablePricesList_SearchRoom = {-1, 250, 500, 1000};
    struct Case {
        int balance;
        std::vector<int> stakes;
        std::vector<StakeBand> bands;
    };
    // The -1 in the search list yields the first band, from the lowest stake to the balance. The
    // other bands run from one price to the next and are cut at the balance: 700 gives 250-500 and
    // 500-700. A balance equal to the top price gives 1000-1000. Under 250 the stake 250 is still
    // offered, and the lone band has its upper end below its lower one.
    for (const auto& [balance, stakes, bands] : std::initializer_list<Case>{
             {100, {250}, {{250, 100}}},
             {499, {250}, {{250, 499}, {250, 499}}},
             {700, {250, 500}, {{250, 700}, {250, 500}, {500, 700}}},
             {1000, {250, 500, 1000}, {{250, 1000}, {250, 500}, {500, 1000}, {1000, 1000}}},
             {9000, {250, 500, 1000}, {{250, 9000}, {250, 500}, {500, 1000}, {1000, 9000}}},
         }) {
        EXPECT_EQ(offeredStakes(balance, remote), stakes) << balance;
        EXPECT_EQ(stakeBands(balance, remote), bands) << balance;
    }
}

// A third of 3002 is 1000.67 and 1000 already counts as high, so the limit is rounded down. 249 is
// far over a third of 300 but stays below the minimum stake of 250.
TEST(TableChoices, AThirdOfTheBalanceIsAHighStakeUnlessItIsBelowTheMinimum) {
    EXPECT_FALSE(isHighStake(999, 3002, {}));
    EXPECT_TRUE(isHighStake(1000, 3002, {}));
    EXPECT_FALSE(isHighStake(249, 300, {}));
}

TEST(TableChoices, NoArrowLeadsToADisabledGommeli) {
    EXPECT_EQ(neighbouringMode(GameMode::Ihalesiz, +1, true), GameMode::Gommeli);
    // With Gommeli off the arrows are not symmetrical: nothing lies to the right of Ihalesiz, yet
    // a step left from YeniEsli still reaches Ihalesiz.
    EXPECT_EQ(neighbouringMode(GameMode::Ihalesiz, +1, false), std::nullopt);
    EXPECT_EQ(neighbouringMode(GameMode::YeniEsli, -1, false), GameMode::Ihalesiz);
    EXPECT_EQ(neighbouringMode(GameMode::YeniEsli, +1, true), std::nullopt);
}

class OwnTables : public InLobby {
protected:
    /// Opens the create panel, taps the right arrow of each of `rows`, and creates.
    static void create(sim::Player& player, std::initializer_list<std::string> rows) {
        player.tap("Ihaleli/OpenTable");
        // A row named more than once moves on that many steps; the stake starts at 250 and goes
        // through 500 and 1,000 to 2,500.
        for (const std::string& row : rows) player.tap("openTablePanel/" + row + "/Right");
        player.tap("openTablePanel/Create");
        sim::waitForRoom(player);
    }

    /// The stakes that the search lists, once it has ended.
    std::vector<std::string> found(sim::Player& player) {
        world.runFor(2s);
        EXPECT_FALSE(player.sees("searchTablePanel/Spinner"));
        std::vector<std::string> stakes;
        for (const Node* row :
             player.client().engine.root().find<ScrollView>("searchTablePanel/Rows")->content().children())
            stakes.push_back(row->find<Text>("Amount")->text());
        // Sorted as text, so the order of the rows on screen does not matter. Expected lists must
        // follow text order too, in which "2,500" comes before "250".
        std::ranges::sort(stakes);
        return stakes;
    }

    void setBalance(int coins) {
        // The balance changes at the back office, so the client learns of it through the refresh,
        // and the second of running leaves time for the answer.
        world.backOffice().setBalance(sim::accountId(ada), coins);
        ada.client().account.refreshBalance();
        world.runFor(1s);
    }

    using Stakes = std::vector<std::string>;
};

TEST_F(OwnTables, OneCreatesAnotherFindsAndJoinsAndTheyFinishTheMatch) {
    sim::Player& ben = guest();
    // Two steps from Ihaleli lead past Ihalesiz to Gommeli, one raises the stake to 500, and two
    // set 3 deals; the checks at the end rely on these values.
    create(ada, {"Mode", "Mode", "Stake", "Deals", "Deals"});
    sim::tapOnVariant(ben, GameMode::Gommeli, "SearchTable");
    ben.waitForText("1/3 PLAYER - 3 TURN");
    ben.tap("searchTablePanel/0/Join");
    ben.waitUntilGone("searchTablePanel");

    int dealsScored = 0;
    std::vector<MatchOutcome> outcomes;
    ben.client().table.observer.dealScored = [&](const DealOutcome&) { ++dealsScored; };
    for (sim::Player* player : {&ada, &ben})
        player->client().table.observer.matchSettled = [&](const MatchOutcome& outcome) {
            outcomes.push_back(outcome);
        };
    world.eachFrame = [&] {
        for (sim::Player* player : {&ada, &ben}) sim::tapTowardsMove(*player, world.random);
    };
    ASSERT_TRUE(world.runUntil([&] { return outcomes.size() == 2; }, 30min));
    EXPECT_EQ(dealsScored, 3);
    EXPECT_EQ(outcomes[0].stake, 500);
    EXPECT_EQ(outcomes[0].totals, outcomes[1].totals);
}

TEST_F(OwnTables, ASearchListsOnlyThePublicTablesOfItsVariantAndBand) {
    create(guest(), {"Privacy"});
    create(guest(), {"Mode"});
    create(guest(), {"Stake", "Stake"});
    create(guest(), {"Stake", "Stake", "Stake"});
    ada.tap("Ihaleli/SearchTable");
    EXPECT_EQ(found(ada), (Stakes{"1,000", "2,500"}));

    // Leaves the whole range for the band next to it, which holds neither the 1,000 nor the 2,500
    // table.
    ada.tap("searchTablePanel/Stake/Right");
    ada.tap("searchTablePanel/Search");
    EXPECT_EQ(found(ada), Stakes{});
    EXPECT_TRUE(ada.seesText("No open table"));

    // A balance of 2600 cuts the top band to 2,500-2,600, so no arrow leads further right.
    setBalance(2600);
    ada.client().roomCreator.search.SearchTable(true);
    EXPECT_EQ(found(ada), Stakes{"2,500"});
    EXPECT_EQ(ada.textOf("searchTablePanel/Stake/Value"), "2,500-2,600");
    EXPECT_FALSE(ada.canTap("searchTablePanel/Stake/Right"));
}

TEST_F(OwnTables, AHighStakeIsJoinedOnlyAfterItsWarning) {
    create(guest(), {"Stake", "Stake", "Stake"});
    ada.tap("Ihaleli/SearchTable");
    // 2,500 is more than a third of Ada's 5,000 coins, hence the warning.
    ada.tap("searchTablePanel/0/Join");
    ada.tap("SearchRoomHighPriceWarningPanel/Cancel");
    world.runFor(2s);
    EXPECT_FALSE(roomOf(ada));
    ada.tap("searchTablePanel/0/Join");
    ada.tap("SearchRoomHighPriceWarningPanel/Confirm");
    sim::waitForRoom(ada);
    EXPECT_EQ(ada.client().account.remote.GAME_START_COIN, 2500);
}

TEST_F(OwnTables, ATableThatHasGoneRefreshesTheList) {
    sim::Player& ben = guest();
    create(ben, {});
    ada.tap("Ihaleli/SearchTable");
    ASSERT_EQ(found(ada), Stakes{"250"});
    // Ben was alone at his table, so it closes while Ada's list still shows it. The 500 table can
    // appear only if the failed join searches again.
    ben.pressBack();
    create(guest(), {"Stake"});
    ada.tap("searchTablePanel/0/Join");
    ada.waitFor("friendCloseTableNotification");
    EXPECT_EQ(found(ada), Stakes{"500"});
}

TEST_F(OwnTables, APlayerWhoIsSentAwayFindsTheSearchOpenOnHisVariant) {
    sim::Player& ben = guest();
    sim::playNow(ben, GameMode::Ihalesiz);
    ben.tap("StartGameButton");
    world.runFor(3s);
    create(guest(), {"Mode", "Stake"});
    ada.client().lobby.matchmaker.joinTable(roomOf(ben)->name, Matchmaker::JoinSource::Invitation);
    ada.waitFor("searchTablePanel");
    EXPECT_EQ(found(ada), Stakes{"500"});
    EXPECT_FALSE(ada.sees("searchTableErrorNotification"));
}

TEST_F(OwnTables, ADisconnectionEndsTheSearchAndTheNextOneWorks) {
    create(guest(), {});
    ada.tap("Ihaleli/SearchTable");
    ada.roomLink.silence();
    ada.waitFor("searchTableErrorNotification", 30s);
    ada.waitUntilGone("searchTableErrorNotification");
    ada.tap("searchTablePanel/Search");
    ada.waitFor("searchTablePanel/0/Join");
}

TEST_F(OwnTables, TheSearchPanelStartsQuickPlayOfItsOwnVariant) {
    ada.tap("Ihaleli/SearchTable");
    ada.tap("searchTablePanel/Mode/Right");
    ada.tap("searchTablePanel/PlayNow");
    sim::waitForRoom(ada);
    EXPECT_EQ(roomOf(ada)->property(roomKey::mode).asInt(), modeCode(GameMode::Ihalesiz));
    world.runFor(2s);
    EXPECT_FALSE(ada.sees("searchTableErrorNotification"));
}

TEST_F(OwnTables, TheChatSwitchHoldsForItsTableOnly) {
    create(ada, {"Chat", "Deals"});
    EXPECT_EQ(roomOf(ada)->property("CHAT_ENABLED").asInt(), 0);
    // The reference is kept over both tables, to see the same button become usable again at a
    // table that allows chat.
    const auto& chatButton = *ada.client().engine.root().find<Button>("chatBtn");
    EXPECT_FALSE(chatButton.isInteractable());
    ada.pressBack();
    sim::playNow(ada, GameMode::Ihaleli);
    EXPECT_TRUE(chatButton.isInteractable());
}

TEST_F(OwnTables, APlayerWhoCannotPayIsToldSo) {
    setBalance(249);
    const auto expectRefusal = [&](const char* words) {
        ada.waitForText(words);
        ada.tap("needMoreCoinPanel/Cancel");
        ada.waitUntilGone("needMoreCoinPanel");
    };
    ada.tap("Ihaleli/SearchTable");
    expectRefusal("TO ENTER THE GAME");
    ada.tap("Ihaleli/OpenTable");
    expectRefusal("TO OPEN A ROOM");
    sim::tapOnVariant(ada, GameMode::Ihalesiz, "OpenTable");
    ada.tap("openTablePanel/Create");
    expectRefusal("TO OPEN A ROOM");
    EXPECT_FALSE(roomOf(ada));
}

using WebLinks = InLobby;

TEST_F(WebLinks, TheSettingsOpenThePrivacyPageAndTheShareAddress) {
    ada.tap("PanelLobby/Menu");
    ada.tap("settingsPanel/Privacy");
    ada.tap("settingsPanel/Share");
    // The status is percent-encoded UTF-8: İ becomes %C4%B0 and a space %20.
    EXPECT_EQ(ada.openedUrls, (std::vector{world.config.privacyHost + "/policy.html?lang=en",
                                           world.config.shareHost + "/home?status=BEN%C4%B0M%20KUPON%20KODUM:%20"}));
}

}  // namespace
}  // namespace vantorra
