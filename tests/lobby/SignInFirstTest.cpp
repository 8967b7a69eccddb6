#include <gtest/gtest.h>

#include "app/Client.h"
#include "sim/Errands.h"
#include "sim/World.h"

namespace vantorra {
namespace {

/// The server closes a link that has not signed in after 5 s: a game that opened one before it could sign in would
/// open another every 5 s of this.
constexpr auto aMinute = 60s;

struct SignInFirst : testing::Test {
    sim::World world;
    sim::Player& ada = world.launchPlayer();
};

TEST_F(SignInFirst, TheLoginPanelOpensNoLinkAndTheLoginOpensOneThatLasts) {
    world.runFor(aMinute);
    EXPECT_EQ(ada.roomLink.openings(), 0);
    EXPECT_EQ(ada.chatLink.openings(), 0);

    sim::logInAsGuest(ada);
    world.runFor(aMinute);
    EXPECT_TRUE(ada.sees("PanelLobby"));
    sim::playNow(ada, GameMode::Ihaleli);
    EXPECT_EQ(ada.roomLink.openings(), 1);
    EXPECT_EQ(ada.chatLink.openings(), 1);
}

TEST_F(SignInFirst, ARefusedRoomTicketIsNotShownAgainUntilTheNextLogin) {
    sim::logInAsGuest(ada);
    ada.client().rooms.signIn(sim::accountId(ada), "expired");
    ada.waitForText("Login failed...");
    world.runFor(aMinute);
    EXPECT_EQ(ada.roomLink.openings(), 1);
    EXPECT_FALSE(ada.sees("panelReconnecting"));

    sim::logInAsGuest(ada);
    sim::playNow(ada, GameMode::Ihaleli);
    EXPECT_EQ(ada.roomLink.openings(), 2);
}

TEST_F(SignInFirst, AnExpiredChatTicketIsNotShownAgainAndAgain) {
    sim::logInAsGuest(ada);
    world.clock.advance(std::chrono::days(8));
    ada.chatLink.cut();
    world.runFor(aMinute);
    EXPECT_EQ(ada.chatLink.openings(), 2) << "the lost link, and the one that the ticket could not sign in";
    sim::playNow(ada, GameMode::Ihaleli);
}

}  // namespace
}  // namespace vantorra
