/*
 * Buys coin packs and the special offer in a simulated store and checks that each payment reaches
 * the right account exactly once. The base fixture logs in, buys and makes requests fail; its
 * count of coins gained runs from the first login, so it adds up over several purchases and
 * restarts within a test. Title data and store prices are arranged before a login or restart, and
 * the effect is then read on screen and in the back office. The price arithmetic of the offer is
 * tested without a client.
 */
#include "CommerceFixture.h"

namespace vantorra {
namespace {

using server::EventChannel;

class Shop : public Customer {};

TEST_F(Shop, PurchaseCreditsItsPackOnceAndIsReported) {
    logIn();
    buy("altin_1350bin");
    ada.waitForText("1,350,000 THANKS FOR PURCHASING COINS!");
    ada.waitForText("+1,350,000");
    ada.tap("InAppPurchaseCompletedPanel/Confirm");
    EXPECT_EQ(coinsGained(), 1'350'000);
    EXPECT_EQ(ada.textOf("topBarInLobby/Amount"), ada.client().ui.number(office.balance(id)));
    EXPECT_EQ(office.statistic(id, "BC_WEEKLY"), 1'350'000);
    EXPECT_EQ(office.userData(id, "CAN_SHOW_AD"), "0");

    const auto events = office.events(EventChannel::Attribution);
    // Just two events are reported, the login without revenue and one purchase, so the payment is
    // not reported twice.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "login");
    EXPECT_TRUE(events[0].body["Revenue"].isNull());
    EXPECT_EQ(events[1].name, "purchase");
    EXPECT_EQ(events[1].body["Revenue"], 5.99 * 0.5699999928474426);
    EXPECT_EQ(events[1].body["Currency"], "USD");

    // A restart must neither credit the finished purchase again nor thank for it a second time.
    ada.restart();
    logIn();
    EXPECT_EQ(coinsGained(), 1'350'000);
    EXPECT_FALSE(ada.sees("InAppPurchaseCompletedPanel"));
}

TEST_F(Shop, CreditsOnceWheneverTheClientDiesAfterPaying) {
    int paid = 0;
    logIn();
    ada.route.maxLatency = 200ms;
    // Each round lets the client live 100 ms longer after paying, so that with answers taking up
    // to 200 ms it dies at different stages of the exchange. The total keeps growing: after three
    // rounds 300,000 coins are due.
    for (Seconds alive = 0s; alive < 1200ms; alive += 100ms) {
        buy("altin_100bin");
        paid += 100'000;
        world.runFor(alive);
        ada.restart();
        logIn();
        ASSERT_EQ(coinsGained(), paid) << "died after " << alive.count() << " s";
        // Whether the panel shows depends on how far the purchase had come before the client died,
        // so a missing one is no failure.
        ada.tryTap("InAppPurchaseCompletedPanel/Confirm");
    }
}

TEST_F(Shop, CreditsOnceWhenTheBackendFails) {
    int paid = 0;
    logIn();
    // A lost request never reaches the backend, whereas with a lost answer the coins are booked
    // and the client does not hear of it. In the second case trying again must not add them twice.
    for (const Fate fate : {Fate::Lost, Fate::AnswerLost}) {
        for (const bool restarts : {false, true}) {
            setFate(wire::path::addCurrency, fate);
            buy("altin_275bin");
            paid += 275'000;
            ada.tap("purchaseDelayedPanel/Confirm");
            world.runFor(15s);
            EXPECT_FALSE(ada.sees("InAppPurchaseCompletedPanel"));
            // The unconfirmed coins must not be entered as owed offline coins as well, which would
            // be a second way to pay them.
            EXPECT_EQ(ada.client().account.offlineCoins.owedTo(id), 0);

            ada.http.fate = {};
            if (restarts) {
                ada.restart();
                logIn();
            }
            ada.tap("InAppPurchaseCompletedPanel/Confirm");
            // Four rounds of 275,000 coins end at 1,100,000, with or without a restart in between.
            ASSERT_EQ(coinsGained(), paid);
            EXPECT_EQ(office.statistic(id, "BC_WEEKLY"), paid);
        }
    }
}

TEST_F(Shop, UnconfirmedPurchaseIsNotPaidToAnotherAccountToo) {
    logIn();
    setFate(wire::path::addCurrency, Fate::AnswerLost);
    buy("altin_100bin");
    ada.waitFor("purchaseDelayedPanel");
    ada.http.fate = {};

    ada.restart();
    sim::logInWithFacebook(ada, "Deniz Kaya");
    // Still counts for the first account, which was paid even though the answer was lost.
    EXPECT_EQ(coinsGained(), 100'000);
    ASSERT_NE(sim::accountId(ada), id);
    // The other account has starting coins of its own, so its balance is compared with the size of
    // the pack and not with zero.
    EXPECT_LT(office.balance(sim::accountId(ada)), 100'000);
}

TEST_F(Shop, CancelledPurchaseCreditsNothingAndLeadsBackToTheShop) {
    logIn();
    openShop();
    ada.tap("altin_100bin");
    ada.waitForText("No money is charged.");
    ada.tap("storeSheet/Cancel");
    ada.waitForText("PURCHASE PROCESS IS CANCELLED.");
    ada.tap("InAppPurchaseFailedPanel/Confirm");

    ada.tap("altin_275bin");
    // The back key on the store's sheet counts as a cancellation too.
    ada.pressBack();
    ada.tap("InAppPurchaseFailedPanel/Confirm");
    // A purchase wrongly kept as pending would be credited after this restart.
    ada.restart();
    logIn();
    EXPECT_EQ(coinsGained(), 0);
    EXPECT_TRUE(ada.client().account.profile.CAN_SHOW_AD);
}

TEST_F(Shop, StoreThatCannotSellSaysSoAndBlocksNothing) {
    // A store without any prices and one that lacks the pack being tapped must both lead to the
    // failure panel, and the shop must still close.
    const std::map<std::string, double> notReady;
    const std::map<std::string, double> otherPackOnly{{"altin_275bin", 1.99}};
    for (const auto& prices : {notReady, otherPackOnly}) {
        world.config.sandboxPrices = prices;
        ada.restart();
        logIn();
        openShop();
        ada.tap("altin_100bin");
        ada.tap("InAppPurchaseFailedPanel/Confirm");
        ada.tap("inAppPurchasePanel/Close");
    }
    EXPECT_EQ(coinsGained(), 0);
}

TEST_F(Shop, OperatorDecidesWhatIsSold) {
    office.setTitleData("MARKET_PACKS",
                        R"({"marketpacks": [{"COIN_FROM_PURCHASE": 7, "COIN_FROM_PURCHASE_STRING": "seven"}]})");
    logIn();
    ada.tap("topBarInLobby/Plus");
    ada.waitForText("seven");
    EXPECT_FALSE(ada.sees("altin_275bin"));
    ada.tap("altin_100bin");
    ada.tap("storeSheet/Confirm");
    // The amount comes from the operator's record, not from the pack that altin_100bin otherwise
    // stands for.
    EXPECT_EQ(coinsGained(), 7);

    office.setTitleData("IS_IN_APP_ACTIVE", "0");
    ada.restart();
    logIn();
    world.runFor(3s);
    EXPECT_TRUE(ada.canTap("PanelLobby/Friends"));
    EXPECT_FALSE(ada.canTap("PanelLobby/Shop"));
    EXPECT_FALSE(ada.canTap("topBarInLobby/Plus"));
    EXPECT_FALSE(ada.sees("VideoBadge"));
}

TEST(OfferTerms, PriceBeforeTheDiscountKeepsThePricesOwnForm) {
    // 29.99 is what remains after 40 percent off, so the price before was 29.99 / 0.6 = 49.98.
    EXPECT_EQ(OfferTerms::of({.coins = 1, .discountRate = "40", .itemPrize = "TRY29.99"})->priceBeforeDiscount(),
              "TRY49.98");
    EXPECT_EQ(OfferTerms::of({.coins = 1, .discountRate = "50", .itemPrize = "TRY1249,5"})->price, 1249.5);
    // Half off means doubling. The currency sign, its place and the decimal mark are kept, and
    // 1299 gains a thousands dot that 649,50 had no need of.
    for (const auto& [price, text, before] : {std::tuple{2.49, "2,49 €", "4,98 €"},
                                              {649.5, "₺649,50", "₺1.299,00"},
                                              {1200.25, "US$1,200.25", "US$2,400.50"}})
        EXPECT_EQ((OfferTerms{1, 50, price, text}.priceBeforeDiscount()), before);
    // 90061 s are 25 hours, 1 minute and 1 second; the hours run past 24 and are not turned into
    // days.
    EXPECT_EQ(formatCountdown(90061s), "25:01:01");
}

/// The world starts on a Wednesday, at noon in UTC.
class Offer : public Customer {
protected:
    Offer() { office.setTitleData("SPECIAL_OFFER_DAYS", R"({"Wednesday": true})"); }

    // Rate and price are passed as text so that a test can hand in nonsense. Doubled braces in the
    // format string stand for single ones in the JSON.
    void setOffer(int coins, const std::string& rate, const std::string& price) {
        office.setTitleData("SPECIAL_OFFER", fmt::format(R"({{"isOfferActive": true, "endTime": "x", "coins": {},
                                                              "discountRate": "{}", "itemPrize": "{}"}})",
                                                         coins, rate, price));
    }

    std::string countdown() const { return ada.textOf("discountWarning/Countdown"); }
};

TEST_F(Offer, IsBoughtOnItsDayInAnyLanguage) {
    setOffer(777'000, "50", "TRY19.99");
    ada.device.systemLanguage = "de";
    logIn();
    ada.tap("discountPanel/Close");
    ada.tap("discountWarning");
    ada.tap("discountPanel/Buy");
    // The store's own price is shown in place of the record's TRY19.99, and at half off the old
    // price is 3,98 €.
    EXPECT_EQ(ada.textOf("discountedPrice"), "1,99 €");
    EXPECT_EQ(ada.textOf("discountedText"), "3,98 €");
    ada.tap("storeSheet/Confirm");
    ada.waitUntilGone("discountPanel");
    EXPECT_EQ(coinsGained(), 777'000);
}

TEST_F(Offer, ANewcomerPutsItAwayAndPlays) {
    setOffer(777'000, "50", "TRY19.99");
    logIn();
    ASSERT_TRUE(ada.sees("discountPanel")) << "it opens over the first lobby of a new account too";
    playNow(ada, GameMode::Ihaleli);
    EXPECT_TRUE(ada.client().rooms.inRoom());
}

TEST_F(Offer, PaidOnItsDayIsCreditedOnAnother) {
    setOffer(777'000, "50", "TRY19.99");
    logIn();
    ada.tap("discountPanel/Buy");
    ada.tap("storeSheet/Confirm");
    ada.kill();
    // Moves from Wednesday to Thursday, when the offer no longer runs, but coins already paid for
    // are still owed.
    world.clock.advance(24h);
    logIn();
    EXPECT_EQ(coinsGained(), 777'000);
    EXPECT_FALSE(ada.sees("discountWarning"));
}

TEST_F(Offer, CountsDownWithoutJumpingAndEnds) {
    logIn();
    EXPECT_TRUE(countdown().starts_with("09:58:5")) << countdown();
    ada.setPaused(true);
    world.clock.advance(1h);
    world.runFor(20s);
    ada.setPaused(false);
    // 1 h and 20 s after 09:58:55 it is 08:58:35, so the time spent paused counts in full.
    EXPECT_TRUE(countdown().starts_with("08:58:3")) << countdown();

    // Leaves about half a minute on the countdown, which the wait of 60 s below covers.
    world.clock.advance(8h + 58min);
    ada.restart();
    logIn();
    ada.waitFor("discountPanel");
    ada.waitUntilGone("discountWarning", 60s);
    EXPECT_FALSE(ada.sees("discountPanel"));
}

TEST_F(Offer, WaitsForThePrizeWheelToClose) {
    logIn();
    // Seven days later it is Wednesday again, so the offer is due together with the wheel.
    sim::comeBackAfter(ada, 7 * 24h);
    ada.waitFor("wheelOfFortunePanel");
    EXPECT_FALSE(ada.sees("discountPanel"));
    ada.tap("wheelOfFortunePanel/Close");
    ada.waitFor("discountPanel");
}

TEST_F(Offer, SenselessRecordIsReportedAndShowsNothing) {
    int reports = 0;
    // 100 percent off leaves no price to work back from, "many" is no number and "TR" has no
    // amount.
    for (const auto& [rate, price] : {std::pair{"100", "TRY19.99"}, {"many", "TRY19.99"}, {"60", "TR"}}) {
        setOffer(1000, rate, price);
        ada.restart();
        logIn();
        world.runFor(2s);
        EXPECT_FALSE(ada.sees("discountWarning")) << rate << " " << price;
        // Each restart must add exactly one report, giving 1, 2 and 3.
        EXPECT_EQ(timesLogged(EventChannel::Analytics, "error_discountPrice"), ++reports);
    }
}

TEST_F(Offer, FallsBackOnTheRecordsPriceOrEndsWithoutTheStore) {
    setOffer(1000, "40", "TRY29.99");
    // With no store prices the panel has to work from the record: 29.99 / 0.6 = 49.98.
    world.config.sandboxPrices.clear();
    logIn();
    ada.tap("discountWarning");
    ada.waitFor("errorWhenLoadingPricesNotification");
    ada.waitForText("TRY49.98");

    // The store does answer now, but with a price for one pack only, and the offer stays away
    // altogether.
    world.config.sandboxPrices = {{"altin_100bin", 0.99}};
    ada.restart();
    logIn();
    world.runFor(2s);
    EXPECT_FALSE(ada.sees("discountWarning"));
    EXPECT_FALSE(ada.sees("discountPanel"));
}

}  // namespace
}  // namespace vantorra
