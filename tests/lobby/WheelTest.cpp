/*
 * Follows a daily wheel spin from the drawn disc to the coins booked at the backend, and checks
 * that a prize is paid once however the spin is interrupted. The fixture brings Ada back after a
 * day so that the wheel is open. Tests then spin, read the slice under the pointer and compare it
 * with gain(), the change in the backend's balance since the first login. Restarts, lost requests
 * and delayed answers are placed between spin and payment, and WheelReminder continues from a
 * collected prize to the notification of the next day.
 */
#include <algorithm>
#include <cmath>
#include <map>

#include "account/ui/Dialog.h"
#include "lobby/LobbyFixture.h"
#include "platform/engine/Button.h"
#include "wire/Backend.h"

namespace vantorra {
namespace {

TEST(WheelSpin, ASliceHoldsItsStartButNotItsEnd) {
    // nextafter gives the largest float below the boundary, so the two sides of each edge are
    // tested without a gap. A full turn wraps round to the first slice.
    EXPECT_EQ(prizeAt(std::nextafter(sliceAngle, 0.0f)), wheelPrizes[0]);
    EXPECT_EQ(prizeAt(sliceAngle), wheelPrizes[1]);
    EXPECT_EQ(prizeAt(std::nextafter(fullTurn, 0.0f)), wheelPrizes.back());
    EXPECT_EQ(prizeAt(fullTurn), wheelPrizes[0]);
}

/// Ada is back a day after her first login, and the wheel is open.
class DailyWheel : public InLobby {
protected:
    DailyWheel() {
        sim::comeBackAfter(ada, 24h);
        ada.waitFor("wheelOfFortunePanel");
    }

    void spin() {
        ada.tap("wheelOfFortunePanel/Spin");
        ada.waitFor("wheelOfFortunePanel/Collect");
    }

    /// The text of the slice that is drawn nearest to the pointer.
    std::string underPointer() const {
        const Node& panel = ada.client().wheel.wheelOfFortunePanel();
        const Vec2 pointer = panel.find("Pointer")->worldPosition();
        // The map is ordered by distance, so its first entry is the nearest slice. Measuring drawn
        // positions keeps this check independent of the prize that the wheel itself computed.
        std::map<float, std::string> byDistance;
        for (const Node* slice : panel.find("Disc")->children()) {
            const Text& coins = *slice->find<Text>("Coins");
            const Vec2 way = coins.worldPosition() - pointer;
            byDistance[std::hypot(way.x, way.y)] = coins.text();
        }
        return byDistance.begin()->second;
    }

    /// What the backend has booked since the first login.
    std::string gain() {
        // Leaves time for a payment to be booked. The result is formatted like the text on the
        // slices so that the two can be compared, and no gain reads "0".
        world.runFor(3s);
        return ada.client().ui.number(balance() - firstBalance);
    }

    bool isWheelDueAfter(std::chrono::minutes absence) {
        sim::comeBackAfter(ada, absence);
        world.runFor(2s);
        return ada.sees("wheelOfFortunePanel");
    }

    int balance() { return world.backOffice().balance(sim::accountId(ada)); }

    /// A spin that the backend has kept: the next login pays it, once, and the wheel stays shut that day.
    void expectOnePrizeAtTheNextLogin() {
        const int before = balance();
        EXPECT_FALSE(isWheelDueAfter(1min));
        world.runFor(3s);
        const int prize = balance() - before;
        EXPECT_EQ(std::ranges::count(wheelPrizes, prize), 1) << prize;
        // The second login would reveal a double payment: the balance must still differ from
        // `before` by one prize.
        EXPECT_FALSE(isWheelDueAfter(1min));
        world.runFor(3s);
        EXPECT_EQ(balance() - before, prize);
    }

    // Initialised before the constructor's body runs, so it holds the balance from before the
    // day's absence. balance() needs only the world and Ada, which the base class has already
    // built.
    const int firstBalance = balance();
};

TEST_F(DailyWheel, PaysTheSliceUnderThePointerOnceAndStaysShutUntilTheNextDay) {
    spin();
    const std::string prize = underPointer();
    EXPECT_EQ(ada.textOf("wheelOfFortunePanel/Prize"), prize);
    Button& collect = *ada.client().engine.root().find<Button>("wheelOfFortunePanel/Collect");
    ada.tap("wheelOfFortunePanel/Collect");
    // Calls the handler directly, without asking whether the button can still be tapped, to show
    // that a second click pays nothing more.
    collect.onClick();
    EXPECT_EQ(gain(), prize);
    EXPECT_FALSE(ada.sees("wheelOfFortunePanel"));

    // The absences add up: 23 h is too short, and one hour more completes the day.
    EXPECT_FALSE(isWheelDueAfter(23h));
    EXPECT_TRUE(isWheelDueAfter(1h));
}

TEST_F(DailyWheel, TheBackKeyPostponesAnUnspunWheelAndCollectsASpunOne) {
    ada.pressBack();
    ada.waitUntilGone("wheelOfFortunePanel");
    ASSERT_TRUE(isWheelDueAfter(1min));

    ada.tap("wheelOfFortunePanel/Spin");
    world.runFor(1s);
    // One second in, the disc is still turning; the key must not close the panel, since Collect
    // has to appear afterwards.
    ada.pressBack();
    ada.waitFor("wheelOfFortunePanel/Collect");
    const std::string prize = underPointer();
    ada.pressBack();
    EXPECT_EQ(gain(), prize);
}

TEST_F(DailyWheel, APrizeThatCouldNotBeCollectedIsPaidOnceAtTheNextLogin) {
    spin();
    const std::string prize = underPointer();
    EXPECT_EQ(gain(), "0");
    EXPECT_FALSE(isWheelDueAfter(1min));
    // A second login before the gain is read, so that a prize paid at both would show as double.
    sim::comeBackAfter(ada, 1min);
    EXPECT_EQ(gain(), prize);
}

TEST_F(DailyWheel, ASpinOutlivesTheGame) {
    ada.tap("wheelOfFortunePanel/Spin");
    world.runFor(1s);
    EXPECT_FALSE(isWheelDueAfter(1min));
    // The game ended before the disc stopped, so there is no slice to read and the test asks only
    // for some payment.
    EXPECT_NE(gain(), "0");
}

TEST_F(DailyWheel, ALogoutPaysThePrizeThatWasWaiting) {
    spin();
    ada.client().login.onFacebookLogout(true);
    sim::logInAsGuest(ada);
    // Relies on the disc staying where the spin left it, even after the logout and the new login.
    EXPECT_EQ(gain(), underPointer());
}

TEST_F(DailyWheel, AnInvitationAcceptedInMidSpinPaysThePrize) {
    sim::Player& ben = guest();
    sim::playNow(ben, GameMode::Ihaleli);
    ada.tap("wheelOfFortunePanel/Spin");
    ben.client().friends.invitations.SelectFriendToPlay(sim::accountId(ada));
    ben.client().friends.invitations.PlayTogether();
    ada.tap("gameInvitationPanel/Confirm");
    sim::waitForRoom(ada);
    EXPECT_EQ(gain(), underPointer());
    EXPECT_FALSE(ada.sees("wheelOfFortunePanel"));
}

TEST_F(DailyWheel, AFailedRecordPaysNothingAndLeavesThePrizeDue) {
    // Only the request that records the spin is lost. The backend never learns of it, so there is
    // nothing to pay and the wheel is due again.
    ada.http.fate = [](const wire::HttpRequest& request) {
        return request.url.ends_with(wire::path::userData) ? sim::SimHttp::Fate::Lost : sim::SimHttp::Fate::Served;
    };
    ada.tap("wheelOfFortunePanel/Spin");
    ada.waitFor("checkConnectionNotification");
    world.runFor(10s);
    EXPECT_FALSE(ada.sees("wheelOfFortunePanel"));
    EXPECT_EQ(gain(), "0");
    EXPECT_TRUE(isWheelDueAfter(1min));
    EXPECT_EQ(gain(), "0");
}

TEST_F(DailyWheel, ASpinOnRecordIsPaidAtTheNextLoginIfTheGameEndsBeforeItsConfirmation) {
    // At 300 ms each way the record arrives after about 300 ms and its answer after about 600 ms,
    // so stopping at 450 ms falls between the two.
    ada.route.minLatency = ada.route.maxLatency = 300ms;
    ada.tap("wheelOfFortunePanel/Spin");
    world.runFor(450ms);  // the record has reached the backend, and its answer is on its way
    ada.route.minLatency = ada.route.maxLatency = {};
    expectOnePrizeAtTheNextLogin();
}

TEST_F(DailyWheel, ASpinOnRecordIsPaidAtTheNextLoginIfItsConfirmationIsLost) {
    // Unlike Lost, AnswerLost lets the backend keep the record while the game sees a failure, so
    // the prize is owed although the player was shown an error.
    ada.http.fate = [](const wire::HttpRequest& request) {
        return request.url.ends_with(wire::path::userData) ? sim::SimHttp::Fate::AnswerLost
                                                           : sim::SimHttp::Fate::Served;
    };
    ada.tap("wheelOfFortunePanel/Spin");
    ada.waitFor("checkConnectionNotification");
    ada.http.fate = {};
    expectOnePrizeAtTheNextLogin();
}

TEST_F(DailyWheel, CollectWaitsForTheRecordOfThisSpin) {
    // A confirmation that comes before the spin must not count for the spin that follows.
    ada.client().wheel.PlayerDataSavedPrize();
    // Holds the confirmation back, as a slow backend would.
    const auto confirm = std::exchange(ada.client().account.record.hooks.PlayerDataSavedPrize, [] {});
    spin();
    ada.tap("wheelOfFortunePanel/Collect");
    EXPECT_EQ(gain(), "0");
    confirm();
    const std::string prize = underPointer();
    ada.tap("wheelOfFortunePanel/Collect");
    EXPECT_EQ(gain(), prize);
}

class WheelReminder : public DailyWheel {
protected:
    WheelReminder() {
        spin();
        ada.tap("wheelOfFortunePanel/Collect");
        world.runFor(2s);
    }

    bool isRemindedAfter(std::chrono::minutes wait) {
        // Moves the clock in one jump; the frames of the following 10 s are what let a due
        // reminder appear.
        world.clock.advance(wait);
        return world.runUntil([&] { return ada.seesText("Play Vantorra Online now!"); }, 10s);
    }
};

TEST_F(WheelReminder, OutlivesARestartAndComesOnceAfterADayAndTwoMinutes) {
    sim::comeBackAfter(ada, 1h);
    // 1 h + 23 h 1 min is 24 h 1 min, a minute too early; the next check reaches 24 h 2 min.
    EXPECT_FALSE(isRemindedAfter(23h + 1min));
    EXPECT_TRUE(isRemindedAfter(1min));
    ada.waitUntilGone("localNotification");
    EXPECT_FALSE(isRemindedAfter(24h));
}

TEST_F(WheelReminder, IsSilencedByTheSwitch) {
    ada.tap("PanelLobby/Menu");
    ada.tap("settingsPanel/Notifications");
    EXPECT_FALSE(isRemindedAfter(25h));
}

TEST_F(WheelReminder, IsDroppedIfItFellDueWhileTheGameWasNotRunning) {
    sim::comeBackAfter(ada, 25h);
    EXPECT_FALSE(isRemindedAfter(1min));
}

}  // namespace
}  // namespace vantorra
