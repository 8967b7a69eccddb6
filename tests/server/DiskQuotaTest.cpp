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
        QueuedWeb web;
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

}  // namespace
}  // namespace vantorra::test
