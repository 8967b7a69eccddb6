/*
 * Opens the lobby, its dialogs and the table in a simulated world and measures what is on screen.
 * Each test logs a player in, taps through to a dialog and lets the world run until the screen
 * rests. It then asks checkLayout for faults, compares the rectangles of nodes, or asks whether a
 * covered dialog can still be seen. The screen size is an option of the world, so the tests that
 * compare sizes build a new world for each.
 */
#include <map>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/Client.h"
#include "sim/Errands.h"
#include "sim/SocialErrands.h"
#include "sim/World.h"
#include "sim/shots/LayoutCheck.h"

namespace vantorra::sim {
namespace {

using testing::IsEmpty;

// Height over width is about 1.78, 2.17 and 1.33 for the three, so a layout is tried on an
// ordinary, a narrow and a wide screen.
constexpr Vec2 phone{750, 1334};
constexpr Vec2 tallPhone{1125, 2436};
constexpr Vec2 tablet{1536, 2048};

// Lets a second pass first, so that the screen is measured at rest. That moves the whole world on,
// not just this player.
std::vector<std::string> layoutFaults(Player& player) {
    player.world().runFor(1s);
    return checkLayout(player.client().ui);
}

TEST(ScreenLayout, TheTallestDialogsStayBetweenTheBars) {
    for (const Vec2 screen : {phone, tablet, tallPhone}) {
        World world({.screenSize = screen});
        Player& ada = world.launchPlayer();
        logInAsGuest(ada);
        EXPECT_THAT(layoutFaults(ada), IsEmpty()) << "the lobby on " << screen.x;
        for (const auto& [button, dialog] : {std::pair{"Ihaleli/SearchTable", "searchTablePanel"},
                                             {"PanelLobby/Shop", "inAppPurchasePanel"},
                                             {"PanelLobby/Friends", "myFriendsPanel"},
                                             {"PanelLobby/Leaders", "leaderBoardPanel"}}) {
            ada.tap(button);
            ada.waitFor(dialog);
            EXPECT_THAT(layoutFaults(ada), IsEmpty()) << dialog << " on " << screen.x;
            ada.pressBack();
            // The next round taps a button of the lobby, which has to be uncovered again by then.
            ada.waitUntilGone(dialog);
        }
    }
}

TEST(ScreenLayout, OnATallPhoneTheListsTakeItsHeightAndNoneHangsUnderTheTopBar) {
    std::map<std::string, float> phoneHeights;
    // The phone must come first, because its heights are what the tall phone is compared with. In
    // the other order the map would supply 0 for each dialog, and any height would pass.
    for (const Vec2 screen : {phone, tallPhone}) {
        World world({.screenSize = screen});
        Player& ada = world.launchPlayer();
        logInAsGuest(ada);
        const Rect area = ada.client().ui.contentArea();
        for (const auto& [button, dialog] : {std::pair{"PanelLobby/Shop", "inAppPurchasePanel"},
                                             {"PanelLobby/Friends", "myFriendsPanel"},
                                             {"PanelLobby/Leaders", "leaderBoardPanel"}}) {
            ada.tap(button);
            ada.waitFor(dialog);
            world.runFor(1s);
            const Rect frame = ada.client().engine.root().find(std::string(dialog) + "/Content")->worldRect();
            if (screen == phone) {
                phoneHeights[dialog] = frame.height();
            } else {
                // Coordinates grow downwards, so this asks for no more room below the dialog than
                // above it. In an area from 0 to 1000, a frame from 200 to 900 passes with 100
                // against 200, while one from 100 to 800 fails.
                EXPECT_LE(area.bottom - frame.bottom, frame.top - area.top) << dialog;
                // The shop's grid has all its rows already.
                if (std::string_view(dialog) != "inAppPurchasePanel") {
                    EXPECT_GT(frame.height(), phoneHeights[dialog]) << dialog;
                }
            }
            ada.pressBack();
            ada.waitUntilGone(dialog);
        }
    }
}

TEST(ScreenLayout, ADialogInFrontHidesTheOneBehindUntilItCloses) {
    World world;
    Player& ada = enterLobbyAs(world.launchPlayer(), "Ada");
    Player& can = enterLobbyAs(world.launchPlayer(), "Can");
    makeFriends(ada, can);
    ada.tap("PanelLobby/Friends");
    ada.tap(friendRow(ada, accountId(can)) + "/Profile");
    ada.waitFor("specificFriendPanel");
    world.runFor(1s);
    // The list is hidden but still open: closing the profile brings it back below without another
    // tap on Friends.
    EXPECT_FALSE(ada.sees("myFriendsPanel"));
    ada.tap("specificFriendPanel/Close");
    ada.waitFor("myFriendsPanel");
}

TEST(ScreenLayout, TheLanguagesHideTheSettingsBehindThemUntilTheyClose) {
    World world;
    Player& ada = world.launchPlayer();
    logInAsGuest(ada);
    ada.tap("PanelLobby/Menu");
    ada.tap("settingsPanel/Language");
    ada.waitFor("languageSelectionPanel");
    world.runFor(1s);
    EXPECT_FALSE(ada.sees("settingsPanel/Title"));
    ada.tap("languageSelectionPanel/Close");
    ada.waitFor("settingsPanel/Title");
}

TEST(ScreenLayout, TheSettingsAtTheTableLeaveNoHoleAboveTheButtonThatLeavesIt) {
    World world;
    Player& ada = world.launchPlayer();
    logInAsGuest(ada);
    playNow(ada, GameMode::Ihaleli);
    ada.tap("menuBtn");
    world.runFor(1s);
    // The distance from the bottom edge of the upper node to the top edge of the lower one, as
    // laid out at the moment of the call.
    const auto gap = [&](std::string_view upper, std::string_view lower) {
        const Node& root = ada.client().engine.root();
        return root.find(lower)->worldRect().top - root.find(upper)->worldRect().bottom;
    };
    // The spacing between two neighbouring rows serves as the measure. A row hidden at the table
    // that still kept its place would make the first gap wider.
    EXPECT_FLOAT_EQ(gap("settingsPanel/Privacy", "settingsPanel/LeaveTable"),
                    gap("settingsPanel/Language", "settingsPanel/Privacy"));
    EXPECT_THAT(layoutFaults(ada), IsEmpty());
}

TEST(ScreenLayout, ABannerDropsInBelowTheTopBar) {
    World world;
    // The tournament button depends on this flag, so it is set before the player launches and the
    // lobby is built.
    world.config.showTournamentButton = true;
    Player& ada = world.launchPlayer();
    logInAsGuest(ada);
    ada.tap("PanelLobby/Tournament");
    ada.waitFor("noTournamentNotification");
    EXPECT_THAT(layoutFaults(ada), IsEmpty());
}

}  // namespace
}  // namespace vantorra::sim
