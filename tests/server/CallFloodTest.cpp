// Floods of HTTP calls as the web services meet them, and what an honest caller sees meanwhile.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "server/BackOffice.h"
#include "server/Backlog.h"
#include "server/DiskTurns.h"
#include "server/QueuedHost.h"
#include "server/WebServices.h"
#include "server/cloud/Archive.h"
#include "server/cloud/Pushes.h"
#include "wire/Backend.h"
#include "wire/Json.h"

namespace vantorra::test {
namespace {

using namespace std::chrono_literals;
using wire::Value;

/// An analytics event as large as a body may be: the server reads only its name.
Value paddedEvent() {
    constexpr std::size_t padding = wire::maxHttpBodyBytes - 1024;
    return Value::Object{{"Name", "flood"}, {"Padding", std::string(padding, 'x')}};
}

TEST(CallFlood, AnonymousBodiesFillOnlyTheirShareOfTheDisksQueue) {
    QueuedWeb web;
    const std::string ticket = web.ticketOf("ada", "home");
    web.host.isDiskHeld = true;

    // One address runs into its own budget; many together into the share that anonymous calls may fill.
    std::map<std::string, int> first;
    std::map<std::string, int> all;
    constexpr int addresses = 20;
    constexpr int bodies = 20;
    for (int address = 0; address < addresses; ++address) {
        for (int body = 0; body < bodies; ++body) {
            const auto answer = web.post(wire::path::analytics, paddedEvent(), fmt::format("10.0.0.{}", address));
            ++all[QueuedWeb::errorOf(answer)];
            if (address == 0) ++first[QueuedWeb::errorOf(answer)];
        }
    }
    const std::size_t leastWeight = wire::maxHttpBodyBytes - 1024;
    EXPECT_LE(first["pending"] * leastWeight, server::Backlog::maxBytesPerAddress);
    EXPECT_EQ(first["TooManyRequests"], bodies - first["pending"]);
    EXPECT_LE(all["pending"] * leastWeight,
              server::Backlog::maxBytes - server::Backlog::keptForSignedIn - server::Backlog::keptForCoins);
    EXPECT_GT(all["ServiceUnavailable"], 0);

    // Meanwhile the host sees the server well, and an honest player logs in, books coins and signs in.
    const auto health = web.send("GET", wire::path::health, nullptr, "monitor");
    const auto login = web.logIn("bob", "elsewhere");
    const auto coins =
        web.post(wire::path::addCurrency, Value::Object{{"VirtualCurrency", "BC"}, {"Amount", 7}}, "home", ticket);
    const auto signIn = web.signIn("bob@b.de", "secret1", "elsewhere", "Bob");
    web.host.isDiskHeld = false;
    web.host.settle();
    EXPECT_EQ(health->value().body, "ok\n");
    EXPECT_EQ(web.settled(login)["error"], "");
    EXPECT_EQ(web.settled(coins)["Balance"], 5007);
    EXPECT_EQ(web.settled(signIn)["error"], "");
}

TEST(CallFlood, OneAddresssWaitingCallsHoldNobodyElseBack) {
    QueuedWeb web;
    const std::string flooder = web.ticketOf("eve", "10.3.0.1");
    const std::string ticket = web.ticketOf("ada", "home");
    web.host.isDiskHeld = true;

    // Small calls, until the address has its whole share waiting.
    std::vector<QueuedWeb::Answer> flood;
    for (int device = 0;; ++device) {
        const Value body = Value::Object{{"DeviceToken", server::Pushes::addressOf(fmt::format("device{}", device))},
                                         {"ConfirmationMessage", "Ready"}};
        const auto answer = web.post(wire::path::registerPush, body, "10.3.0.1", flooder);
        if (QueuedWeb::errorOf(answer) != "pending") break;
        flood.push_back(answer);
    }
    ASSERT_GT(flood.size(), 1000);
    const auto health = web.send("GET", wire::path::health, nullptr, "monitor");
    const auto login = web.logIn("bob", "elsewhere");
    const auto coins =
        web.post(wire::path::addCurrency, Value::Object{{"VirtualCurrency", "BC"}, {"Amount", 7}}, "home", ticket);
    web.host.isDiskHeld = false;
    web.host.settle();

    // Each waits for the calls that the disk had at hand, and the health check for nothing more.
    const auto floodAnsweredBefore = [&](const QueuedWeb::Answer& answer) {
        const auto at = std::ranges::find(web.answered, answer);
        return std::count_if(web.answered.begin(), at,
                             [&](const auto& each) { return std::ranges::find(flood, each) != flood.end(); });
    };
    constexpr int atHand = server::DiskTurns::maxRunning;
    EXPECT_LE(floodAnsweredBefore(health), atHand);
    EXPECT_LE(floodAnsweredBefore(login), atHand + 1);
    EXPECT_LE(floodAnsweredBefore(coins), atHand + 1);
    EXPECT_EQ(health->value().body, "ok\n");
    EXPECT_EQ(web.settled(login)["error"], "");
    EXPECT_EQ(web.settled(coins)["Balance"], 5007);
    EXPECT_EQ(std::ranges::count(flood, "", &QueuedWeb::errorOf), std::ssize(flood));
}

TEST(CallFlood, WhatWaitsForTheDiskWhenTheServerStopsIsAnsweredAndWhatRanIsKept) {
    QueuedWeb web;
    const std::string ticket = web.ticketOf("ada", "home");
    web.host.isDiskHeld = true;
    const Value sevenCoins = Value::Object{{"VirtualCurrency", "BC"}, {"Amount", 7}};
    std::vector<QueuedWeb::Answer> coins;
    for (int i = 0; i < server::DiskTurns::maxRunning + 2; ++i)
        coins.push_back(web.post(wire::path::addCurrency, sevenCoins, "home", ticket));
    const auto health = web.send("GET", wire::path::health, nullptr, "monitor");
    const auto login = web.logIn("bob", "elsewhere");
    const auto signIn = web.signIn("cem@c.de", "secret1", "elsewhere", "Cem");

    web.web->stop();
    const auto late = web.logIn("dan", "elsewhere");
    // Those that waited are answered at once, while the disk still holds the others.
    for (const auto& answer : {coins[4], coins[5], health, login, signIn, late}) {
        ASSERT_TRUE(*answer);
        EXPECT_EQ((*answer)->status, wire::status::unavailable);
        EXPECT_EQ(wire::parseJson((*answer)->body).value()["message"],
                  "The server is stopping; nothing was changed. Try again soon.");
    }
    web.host.isDiskHeld = false;
    web.host.settle();
    for (int i = 0; i < server::DiskTurns::maxRunning; ++i)
        EXPECT_EQ(web.settled(coins[i])["Balance"], 5000 + 7 * (i + 1)) << i;
}

TEST(CallFlood, HealthChecksAtOnceShareOneLookAtTheDatabase) {
    QueuedWeb web;
    web.host.isDiskHeld = true;
    const int jobsBefore = web.host.diskJobs;
    std::vector<QueuedWeb::Answer> checks;
    for (int i = 0; i < 50; ++i) checks.push_back(web.send("GET", wire::path::health, nullptr, "10.4.0.1"));
    web.host.isDiskHeld = false;
    web.host.settle();
    // The first went to the disk at once; the others waited together for it to be done.
    EXPECT_EQ(web.host.diskJobs - jobsBefore, 2);
    for (const auto& check : checks) EXPECT_EQ(check->value().body, "ok\n");
}

TEST(CallFlood, TicketsAndCoinsHaveTheirOwnReserves) {
    QueuedWeb web;
    constexpr int players = 16;
    constexpr int bodies = 16;
    std::vector<std::string> tickets;
    tickets.reserve(players);
    for (int i = 0; i < players; ++i)
        tickets.push_back(web.ticketOf(fmt::format("p{}", i), fmt::format("10.1.0.{}", i)));
    web.host.isDiskHeld = true;
    // Signed-in players' own large writes fill all but the coins' reserve.
    int stored = 0;
    for (int i = 0; i < players; ++i) {
        for (int body = 0; body < bodies; ++body) {
            const Value object = Value::Object{{"Reference", fmt::format("gs://b/{}", body)},
                                               {"Content", std::string(60 * 1024, 'x')},
                                               {"Padding", std::string(190 * 1024, 'x')}};
            stored += QueuedWeb::errorOf(
                          web.post(wire::path::storage, object, fmt::format("10.1.0.{}", i), tickets[i])) == "pending";
        }
    }
    EXPECT_LT(stored, players * bodies);
    EXPECT_LE(stored * 250 * 1024, server::Backlog::maxBytes - server::Backlog::keptForCoins);
    EXPECT_EQ(QueuedWeb::errorOf(web.post(wire::path::analytics, Value::Object{{"Name", "x"}}, "other")),
              "ServiceUnavailable");
    const auto coins = web.post(wire::path::subtractCurrency, Value::Object{{"VirtualCurrency", "BC"}, {"Amount", 1}},
                                "10.1.0.0", tickets[0]);
    web.host.isDiskHeld = false;
    EXPECT_EQ(web.settled(coins)["Balance"], 4999);
}

TEST(CallFlood, EachAddressHasAFairShareOfTheWaitingSignIns) {
    QueuedWeb web;
    for (int address = 0; address < 8; ++address)
        web.settled(
            web.signIn(fmt::format("user{}@b.de", address), "secret1", fmt::format("10.2.0.{}", address), "User"));
    web.settled(web.signIn("ada@b.de", "secret1", "home", "Ada"));
    web.host.isAsideHeld = true;

    // Eight addresses, each with eight right passwords in flight, hold no more than their shares.
    int waiting = 0;
    for (int round = 0; round < 8; ++round) {
        for (int address = 0; address < 8; ++address) {
            const auto answer =
                web.signIn(fmt::format("user{}@b.de", address), "secret1", fmt::format("10.2.0.{}", address));
            waiting += QueuedWeb::errorOf(answer) == "pending";
        }
    }
    EXPECT_LT(waiting, server::WebServices::maxWaitingSignIns);

    const auto honest = web.signIn("ada@b.de", "secret1", "home");
    EXPECT_EQ(QueuedWeb::errorOf(honest), "pending");
    web.host.isAsideHeld = false;
    EXPECT_EQ(web.settled(honest)["error"], "");
    EXPECT_FALSE(web.settled(honest)["access_token"].text().empty());
}

TEST(CallFlood, LoginsAtOnceMakeNoMoreAccountsThanTheAllowance) {
    constexpr int allowance = 3;
    QueuedWeb web({.passwordCost = 1, .throttle = {.newAccounts = {allowance, 1}}});
    web.ticketOf("ada", "home");
    // Logins of an existing account take nothing from it.
    for (int i = 0; i < allowance + 2; ++i) EXPECT_EQ(web.settled(web.logIn("ada", "home"))["error"], "");

    web.host.isDiskHeld = true;
    constexpr int newcomers = 20;
    std::vector<QueuedWeb::Answer> logins;
    logins.reserve(newcomers);
    for (int i = 0; i < newcomers; ++i) logins.push_back(web.logIn(fmt::format("new{}", i), "home"));
    const auto owner = web.logIn("ada", "home");
    web.host.isDiskHeld = false;
    web.host.settle();

    int made = 0;
    for (const auto& login : logins) made += web.settled(login)["NewlyCreated"] == true;
    EXPECT_EQ(made, allowance - 1);
    EXPECT_EQ(web.settled(owner)["NewlyCreated"], false);
    EXPECT_EQ(web.settled(web.logIn("new0", "home"))["error"], "");
}

TEST(CallFlood, AShortPasswordTellsNothingOfTheAddress) {
    QueuedWeb web;
    web.settled(web.signIn("ada@b.de", "secret1", "home", "Ada"));
    web.host.isAsideHeld = true;
    for (const std::string name : {"", "Eve"}) {
        const auto known = web.signIn("ada@b.de", "x", "stranger", name);
        const auto unknown = web.signIn("eve@b.de", "x", "stranger", name);
        // Both are answered before any hash.
        ASSERT_TRUE(known->has_value() && unknown->has_value()) << name;
        EXPECT_EQ(std::tie((*known)->status, (*known)->body), std::tie((*unknown)->status, (*unknown)->body)) << name;
        EXPECT_EQ(QueuedWeb::errorOf(known), "PasswordTooShort");
    }
    web.host.isAsideHeld = false;
    // Counted alike: neither made the owner's next sign-in from the stranger's address wait.
    for (int i = 0; i <= server::ThrottleOptions{}.freeFailures; ++i)
        web.settled(web.signIn(i % 2 ? "ada@b.de" : "eve@b.de", "12345", "stranger", "Eve"));
    EXPECT_EQ(web.settled(web.signIn("ada@b.de", "secret1", "stranger"))["error"], "");
}

TEST(CallFlood, NewPushTokensHoldNoMoreMemoryThanTheDevicesKept) {
    QueuedWeb web;
    const std::string ticket = web.ticketOf("ada", "home");
    for (int device = 0; device < 200; ++device) {
        const Value body = Value::Object{{"DeviceToken", server::Pushes::addressOf(fmt::format("device{}", device))},
                                         {"ConfirmationMessage", "Ready"}};
        ASSERT_EQ(web.settled(web.post(wire::path::registerPush, body, "home", ticket))["error"], "");
    }
    EXPECT_LE(web.web->backOffice().devicesWatchedForPushes(), server::Pushes::maxDevicesPerAccount);
    // The newest devices still get their confirmations.
    const Value fetched = web.settled(web.post(wire::path::pushes, Value::Object{{"DeviceId", "device199"}}, "home"));
    ASSERT_EQ(fetched["Messages"].items().size(), 1);
    EXPECT_EQ(fetched["Messages"][0]["Body"], "Ready");
}

}  // namespace
}  // namespace vantorra::test
