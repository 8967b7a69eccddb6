#include <gtest/gtest.h>

#include "app/Client.h"
#include "sim/Errands.h"
#include "sim/World.h"
#include "wire/Http.h"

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

TEST_F(SignInFirst, AFacebookLoginWhoseNameComesAfterTheRoomServiceEntersTheLobbyOnceItIsKnown) {
    // Only the name's answer is slow: the room service is reached long before it.
    constexpr auto slowAnswer = 3s;
    ada.http.onSent = [&](const wire::HttpRequest& request) {
        if (request.url.find("/me?") != std::string::npos) ada.route.minLatency = ada.route.maxLatency = slowAnswer;
    };
    bool isLobbySeenNameless = false;
    world.eachFrame = [&] {
        ada.route.minLatency = ada.route.maxLatency = 0ms;
        isLobbySeenNameless |= ada.sees("PanelLobby") && !ada.seesText("Ada B.");
    };
    sim::logInWithFacebook(ada, "Ada Byron");
    world.runFor(slowAnswer);
    EXPECT_TRUE(ada.seesText("Ada B."));
    EXPECT_FALSE(isLobbySeenNameless);
}

}  // namespace
}  // namespace vantorra
