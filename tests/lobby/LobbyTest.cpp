/*
 * Uses the lobby as a player would, by tapping, swiping and pressing back, and checks texts,
 * panels and rooms. Steps that need a reply or a motion are followed by a wait, as the world moves
 * only while it is run. Several tests restart the client or advance the clock to see what is
 * remembered.
 */
#include <climits>
#include <tuple>

#include "lobby/LobbyFixture.h"
#include "platform/engine/Text.h"

namespace vantorra {
namespace {

using Lobby = InLobby;
using SettingsMenu = InLobby;
using BackKeyOrder = InLobby;
using RateDialog = InLobby;

TEST_F(Lobby, ShowsThePlayerAndFollowsHisBalance) {
    const std::string id = sim::accountId(ada);
    // A guest is named after the last four characters of the account id.
    EXPECT_EQ(ada.textOf("TextPlayerName"), "Misafir_" + id.substr(id.size() - 4));
    EXPECT_EQ(ada.textOf("lobbyPlayerLevelText"), "Level 1");
    EXPECT_EQ(ada.textOf("PanelLobby/Coins"), "5,000");
    // Launching a second guest here is what raises the count to 2.
    EXPECT_EQ(guest().textOf("Ihaleli/PlayersOnline"), "2 Player");

    ada.client().account.SaveCoinState(250, true);
    ada.waitForText("5,250");
}

TEST_F(Lobby, ShowsEveryFigureOfALargeBalanceInSmallerType) {
    // The type shrinks from 32 to 28 at the seventh digit and stays there; even the largest int
    // must fit its box at that size.
    for (const auto& [balance, shown, type] : std::initializer_list<std::tuple<int, std::string, float>>{
             {999'999, "999,999", 32},
             {1'000'000, "1,000,000", 28},
             {12'500'000, "12,500,000", 28},
             {INT_MAX, "2,147,483,647", 28},
         }) {
        world.backOffice().setBalance(sim::accountId(ada), balance);
        // The balance was changed on the server's side, so the client has to ask for it, and the
        // second that follows leaves time for the answer.
        ada.client().account.refreshBalance();
        world.runFor(1s);
        const Text& amount = *ada.client().engine.root().find<Text>("PanelLobby/Coins/Amount");
        EXPECT_EQ(amount.text(), shown);
        EXPECT_EQ(amount.style().size, type) << shown;
        EXPECT_FALSE(amount.overflows()) << shown;
    }
}

class LobbyWithoutGommeli : public InLobby {
protected:
    // The switch is handed to the world before the base class logs `ada` in, so her client starts
    // with the variant disabled.
    LobbyWithoutGommeli() : InLobby({.titleData = {{"isGommeliEnabled", "0"}}}) {}
};

TEST_F(LobbyWithoutGommeli, SwipesToEveryVariantButOffersOnlyTheOthers) {
    for (const std::string page : {"Ihaleli", "Ihalesiz", "Esli"}) {
        EXPECT_TRUE(ada.canTap(page + "/PlayNow")) << page;
        // Each swipe moves one page on, so the three of them end on the disabled variant: it can
        // be looked at but not played.
        ada.drag("gameModesScrollView", {-400, 0});
        world.runFor(1s);
    }
    EXPECT_EQ(ada.client().lobby.screen.selectedMode(), GameMode::Gommeli);
    EXPECT_FALSE(ada.canTap("Gommeli/PlayNow"));

    EXPECT_FALSE(ada.canTap("Esli/PlayNow"));
    // The neighbouring page still shows part of its cover. Its play button is out of reach, but a
    // tap on the cover turns back to it.
    ada.tap("Esli/Cover");
    EXPECT_EQ(ada.client().lobby.screen.selectedMode(), GameMode::YeniEsli);
}

TEST_F(SettingsMenu, SwitchesAndLanguageOutliveARestart) {
    ada.tap("PanelLobby/Menu");
    ada.tap("settingsPanel/Sound");
    ada.tap("settingsPanel/CardClick");
    EXPECT_EQ(ada.textOf("Sound/Value"), "CLOSED");
    ada.tap("settingsPanel/Language");
    ada.tap("languageSelectionPanel/tr");
    // Choosing a language closes the settings as well, so the lobby text can be read next.
    ada.waitUntilGone("settingsPanel");
    EXPECT_EQ(ada.textOf("lobbyPlayerLevelText"), "Seviye 1");

    ada.restart();
    sim::logInAsGuest(ada);
    ada.tap("PanelLobby/Menu");
    ada.waitFor("settingsPanel/Facebook");
    EXPECT_EQ(ada.textOf("Sound/Value"), "KAPALI");
    // Chat was never tapped and must still be on; a restart may bring back only the changes that
    // were made.
    EXPECT_EQ(ada.textOf("settingsPanel/Chat/Value"), "AÇIK");
    EXPECT_EQ(ada.textOf("CardClick/Value"), "TEK TIKLAMA");
}

TEST_F(SettingsMenu, AtATableOfferTheWayOutInPlaceOfTheLink) {
    sim::playNow(ada, GameMode::Ihaleli);
    ada.tap("menuBtn");
    ada.waitFor("settingsPanel/LeaveTable");
    // Both menus come from the same panel, and the place of the account link is taken by the way
    // out while the player is at a table.
    EXPECT_FALSE(ada.sees("settingsPanel/Facebook"));
    ada.tap("settingsPanel/LeaveTable");
    ada.waitFor("PanelLobby");
    EXPECT_FALSE(roomOf(ada));
}

TEST_F(BackKeyOrder, ClosesOnePanelAPressAndThenAsksToQuit) {
    ada.tap("PanelLobby/Menu");
    ada.tap("settingsPanel/Language");
    // One press closes the top panel and must not reach the settings beneath it.
    ada.pressBack();
    ada.waitUntilGone("languageSelectionPanel");
    EXPECT_TRUE(ada.sees("settingsPanel"));
    ada.pressBack();
    ada.waitUntilGone("settingsPanel");
    EXPECT_FALSE(ada.sees("quitAlert"));

    ada.pressBack();
    ada.waitFor("quitAlert");
    // A press on the question itself means no, so the game goes on running; quitting takes the
    // confirm button.
    ada.pressBack();
    ada.waitUntilGone("quitAlert");
    EXPECT_TRUE(ada.isRunning());
    ada.pressBack();
    ada.tap("quitAlert/Confirm");
    EXPECT_FALSE(ada.isRunning());
}

TEST_F(BackKeyOrder, LeavesAWaitingTableAtOnceButAsksDuringAMatch) {
    sim::playNow(ada, GameMode::Ihaleli);
    ada.pressBack();
    // The room is already gone without the world being run, so no question came in between.
    EXPECT_FALSE(roomOf(ada));

    sim::playNow(ada, GameMode::Ihaleli);
    ada.tap("StartGameButton");
    ASSERT_TRUE(reaches(ada, Phase::Auction));
    ada.pressBack();
    ada.waitFor("areYouSureLeavePanel");
    // During a match a second press neither closes the question nor answers it, so the player
    // stays seated until a button is tapped.
    ada.pressBack();
    world.runFor(1s);
    EXPECT_TRUE(ada.sees("areYouSureLeavePanel"));
    EXPECT_TRUE(roomOf(ada));
}

TEST_F(RateDialog, IsRareAndRemembersARefusal) {
    // Counts the restarts until the question appears and gives 0 if eight are not enough. Each
    // call restarts the client, so the calls add to one another and their order matters.
    const auto startsUntilAsked = [&] {
        for (int starts = 1; starts <= 8; ++starts) {
            ada.restart();
            world.runFor(1s);
            if (ada.sees("rateBox")) return starts;
        }
        return 0;
    };
    EXPECT_EQ(startsUntilAsked(), 0) << "not on the first day";
    world.clock.advance(72h);
    EXPECT_EQ(startsUntilAsked(), 1);
    ada.tap("rateBox/Later");
    world.clock.advance(72h);
    // After "Later", waiting another 72 hours is not enough: the question returns on the fifth
    // start.
    EXPECT_EQ(startsUntilAsked(), 5);
    ada.tap("rateBox/Reject");
    world.clock.advance(720h);
    // A refusal is final as far as tested: 30 days and eight more starts bring no question, and no
    // page was ever opened.
    EXPECT_EQ(startsUntilAsked(), 0);
    EXPECT_TRUE(ada.openedUrls.empty());
}

}  // namespace
}  // namespace vantorra
