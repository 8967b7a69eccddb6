#include <fstream>
#include <memory>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "server/BackOffice.h"
#include "server/QueuedHost.h"
#include "server/cloud/Archive.h"
#include "server/store/Schema.h"
#include "support/TempFolder.h"
#include "wire/Backend.h"
#include "wire/Json.h"

namespace vantorra::test {
namespace {

using wire::Value;

Value object(int number, std::size_t bytes) {
    return Value::Object{{"Reference", fmt::format("gs://bucket/deal{}", number)},
                         {"Content", std::string(bytes, 'x')}};
}

Value playerEvent(std::size_t bytes) {
    return Value::Object{{"EventName", "e"}, {"Body", std::string(bytes, 'x')}};
}

struct Hoard {
    std::string_view path;
    Value (*item)(int number);
    std::size_t itemBytes;
    std::size_t (*heldBytes)(const server::BackOffice& office);
    std::size_t maxBytes;
};

std::size_t objectsBytes(const server::BackOffice& office) {
    std::size_t bytes = 0;
    for (const auto& [name, content] : office.storedObjects()) bytes += content.size();
    return bytes;
}

std::size_t eventsBytes(const server::BackOffice& office) {
    std::size_t bytes = 0;
    for (const server::LoggedEvent& event : office.events(server::EventChannel::Player))
        bytes += wire::toJson(event.body).size();
    return bytes;
}

TEST(DiskQuota, AnAccountKeepsItsNewestHandInsWithinItsBytes) {
    constexpr std::size_t objectBytes = 60 * 1024;
    constexpr std::size_t eventBytes = 4000;
    const Hoard hoards[] = {
        {wire::path::storage, [](int n) { return object(n, objectBytes); }, objectBytes, objectsBytes,
         server::Archive::maxObjectBytesPerAccount},
        {wire::path::playerEvent, [](int) { return playerEvent(eventBytes); }, eventBytes, eventsBytes,
         server::Archive::maxEventBytesPerOwner},
    };
    for (const Hoard& hoard : hoards) {
        // What is pushed out no longer counts toward its address, which would otherwise be full halfway.
        QueuedWeb web({.passwordCost = 1, .maxDataBytesPerAddress = hoard.maxBytes * 3 / 2});
        const std::string ticket = web.ticketOf("ada", "home");
        const int items = static_cast<int>(2 * hoard.maxBytes / hoard.itemBytes);
        for (int n = 0; n < items; ++n)
            ASSERT_EQ(web.settled(web.post(hoard.path, hoard.item(1000 + n), "home", ticket))["error"], "");
        const std::size_t held = hoard.heldBytes(web.web->backOffice());
        EXPECT_LE(held, hoard.maxBytes) << hoard.path;
        EXPECT_GT(held, hoard.maxBytes - hoard.itemBytes - 1024) << hoard.path;
    }
}

TEST(DiskQuota, AnAddressHandsInSoManyBytesAnHourWhateverItsAccounts) {
    constexpr int budget = 64 * 1024;
    QueuedWeb web({.passwordCost = 1, .throttle = {.writtenBytes = {budget, budget}}});
    int accepted = 0;
    for (int account = 0; account < 4; ++account) {
        const std::string ticket = web.ticketOf(fmt::format("hoarder{}", account), "stranger");
        for (int n = 0; n < 10; ++n)
            accepted += web.settled(web.post(wire::path::storage, object(n, 8000), "stranger", ticket))["error"] == "";
    }
    EXPECT_LE(accepted * 8000, budget);
    EXPECT_GT(accepted, 0);
    const std::string ticket = web.ticketOf("ada", "home");
    EXPECT_EQ(web.settled(web.post(wire::path::storage, object(1, 8000), "home", ticket))["error"], "");
}

TEST(DiskQuota, PastTheTotalNothingNewIsStoredAndCoinsAndLoginsGoOn) {
    TempFolder folder;
    std::optional<QueuedWeb> web;
    web.emplace(server::WebOptions{.dataFolder = folder / "data", .passwordCost = 1});
    const std::string ticket = web->ticketOf("ada", "home");
    ASSERT_EQ(web->settled(web->signIn("ada@b.de", "secret1", "home", "Ada"))["error"], "");
    ASSERT_EQ(web->settled(web->post(wire::path::storage, object(1, 1000), "home", ticket))["error"], "");
    const auto stored = [&] { return web->web->backOffice().storedObjects(); };
    const auto before = stored();

    // A restart with a limit that the database has reached already.
    web.emplace(server::WebOptions{.dataFolder = folder / "data", .passwordCost = 1, .maxDataBytes = 1});
    for (const auto& answer : {web->post(wire::path::storage, object(2, 1000), "home", ticket),
                               web->post(wire::path::analytics, Value::Object{{"Name", "x"}}, "home"),
                               web->logIn("bob", "home"), web->signIn("bob@b.de", "secret1", "home", "Bob")}) {
        const Value refused = web->settled(answer);
        EXPECT_EQ(refused["error"], "ServiceUnavailable");
        EXPECT_THAT(refused["message"].text(), ::testing::HasSubstr("storage is full"));
    }
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(web->settled(web->post(wire::path::addCurrency, Value::Object{{"VirtualCurrency", "BC"}, {"Amount", 5}},
                                     "home", ticket))["Balance"],
              5005);
    EXPECT_EQ(
        web->settled(web->post(wire::path::subtractCurrency, Value::Object{{"VirtualCurrency", "BC"}, {"Amount", 10}},
                               "home", ticket))["Balance"],
        4995);
    EXPECT_EQ(web->settled(web->logIn("ada", "home"))["error"], "");
    EXPECT_EQ(web->settled(web->signIn("ada@b.de", "secret1", "home"))["error"], "");
}

TEST(DiskQuota, TheAccountsOfOneAddressHoldNoMoreThanItsShare) {
    constexpr std::size_t share = 64 * 1024;
    constexpr std::size_t objectBytes = 8000;
    QueuedWeb web(
        {.passwordCost = 1, .throttle = {.writtenBytes = {1 << 30, 1 << 30}}, .maxDataBytesPerAddress = share});
    // Rewriting one object over and over holds it once.
    const std::string first = web.ticketOf("hoarder0", "stranger");
    for (int n = 0; n < 20; ++n)
        ASSERT_EQ(web.settled(web.post(wire::path::storage, object(0, objectBytes), "stranger", first))["error"], "");

    std::size_t accepted = objectBytes;
    Value refused;
    for (int account = 1; account < 10; ++account) {
        const std::string ticket = web.ticketOf(fmt::format("hoarder{}", account), "stranger");
        for (int n = 0; n < 4; ++n) {
            const Value answer =
                web.settled(web.post(wire::path::storage, object(10 * account + n, objectBytes), "stranger", ticket));
            if (answer["error"] == "")
                accepted += objectBytes;
            else
                refused = answer;
        }
    }
    // The last that was let in may have gone past it.
    EXPECT_LE(accepted, share + objectBytes);
    EXPECT_EQ(refused["error"], "ServiceUnavailable");
    EXPECT_THAT(refused["message"].text(), ::testing::HasSubstr("nothing was stored"));
    EXPECT_EQ(objectsBytes(web.web->backOffice()), accepted);

    // Another address's accounts write on, and so do the strangers' coins.
    const std::string ticket = web.ticketOf("ada", "home");
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(web.settled(web.post(wire::path::storage, object(100 + n, objectBytes), "home", ticket))["error"],
                  "");
    EXPECT_EQ(web.settled(web.post(wire::path::addCurrency, Value::Object{{"VirtualCurrency", "BC"}, {"Amount", 5}},
                                   "stranger", first))["Balance"],
              5005);
}

/// Takes the database back to what the server kept before it counted accounts by their makers.
void asBeforeMakers(const std::string& dataFolder) {
    server::openDatabase(dataFolder)
        .runScript(
            "DROP TRIGGER events_counted; DROP TRIGGER events_uncounted; DROP TRIGGER objects_counted;"
            " DROP TRIGGER objects_uncounted; DROP TABLE maker_bytes; ALTER TABLE accounts DROP COLUMN maker;"
            " PRAGMA user_version = 3");
}

TEST(DiskQuota, AnOlderDatabaseOpensWithItsAccountsCountedUnderNoAddress) {
    TempFolder folder;
    const std::string data = folder / "data";
    constexpr std::size_t share = 16 * 1024;
    constexpr std::size_t objectBytes = 8000;
    const auto open = [&] {
        return std::make_unique<QueuedWeb>(
            server::WebOptions{.dataFolder = data, .passwordCost = 1, .maxDataBytesPerAddress = share});
    };
    std::string ticket;
    {
        auto web = open();
        ticket = web->ticketOf("ada", "home");
        ASSERT_EQ(web->settled(web->post(wire::path::storage, object(0, objectBytes), "home", ticket))["error"], "");
    }
    asBeforeMakers(data);

    const auto stores = [&](QueuedWeb& web, const std::string& ticket, int n) {
        return web.settled(web.post(wire::path::storage, object(n, objectBytes), "home", ticket))["error"] == "";
    };
    std::string bob;
    {
        auto web = open();
        EXPECT_EQ(server::openDatabase(data).value("PRAGMA user_version"), 4);
        EXPECT_EQ(web->web->backOffice().storedObjects().size(), 1);
        // The older account is no address's, and writes past the share; a new one is its address's.
        EXPECT_TRUE(web->web->accountOf(ticket));
        for (int n = 1; n < 5; ++n) EXPECT_TRUE(stores(*web, ticket, n)) << n;
        bob = web->ticketOf("bob", "home");
        int stored = 0;
        for (int n = 0; n < 5; ++n) stored += stores(*web, bob, n);
        // Each is let in while they hold less than the share: 0, 8000 and 16000 bytes.
        EXPECT_EQ(stored, 3);
    }
    // What was counted, and the key it was counted by, last over a restart.
    auto web = open();
    EXPECT_FALSE(stores(*web, bob, 10));
    EXPECT_FALSE(stores(*web, web->ticketOf("carl", "home"), 0));
    EXPECT_TRUE(stores(*web, ticket, 10));
}

TEST(DiskQuota, AnAddressKeyThatIsNotOursStopsTheStart) {
    TempFolder folder;
    QueuedWeb({.dataFolder = folder / "data", .passwordCost = 1});
    std::ofstream(folder / "data/address.key") << "xyz";
    EXPECT_THAT([&] { QueuedWeb({.dataFolder = folder / "data", .passwordCost = 1}); },
                ::testing::ThrowsMessage<std::runtime_error>(::testing::HasSubstr("address key")));
}

}  // namespace
}  // namespace vantorra::test
