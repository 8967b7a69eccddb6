#include <fstream>

#include <gmock/gmock.h>
#include <sqlite3.h>

#include "app/EmbeddedServer.h"
#include "platform/desktop/Files.h"
#include "server/store/Schema.h"
#include "support/TempFolder.h"
#include "support/WebUser.h"
#include "wire/Backend.h"

namespace vantorra {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using ::testing::ThrowsMessage;

/// Where a table of the database starts in its file, and how long a page is.
struct Page {
    std::int64_t offset = 0;
    std::int64_t size = 0;
};

Page rootPageOf(const std::filesystem::path& file, const std::string& table) {
    sqlite3* database = nullptr;
    sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    const auto number = [database](const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(database, sql.c_str(), -1, &statement, nullptr);
        const std::int64_t found = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : 0;
        sqlite3_finalize(statement);
        return found;
    };
    const std::int64_t size = number("PRAGMA page_size");
    const std::int64_t root = number("SELECT rootpage FROM sqlite_schema WHERE name = '" + table + "'");
    sqlite3_close(database);
    if (root == 0) throw std::runtime_error("no table " + table);
    return {(root - 1) * size, size};
}

/// Writes over the bytes as a failing disk might, leaving the rest of the file alone.
void damage(const std::filesystem::path& file, std::int64_t offset, std::int64_t length) {
    std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
    stream.seekp(offset);
    stream << std::string(static_cast<std::size_t>(length), '\xa5');
}

/// A real server on a data folder, started as often as a test likes, whose log lines are kept.
class DamagedDatabase : public ::testing::Test {
protected:
    DamagedDatabase() { start(); }

    void start() {
        server.reset();
        const server::WebOptions web{.dataFolder = folder / "data",
                                     .titleData = server::loadTitleData(dataFolder() / "config/title-data.json"),
                                     .passwordCost = 1};
        const Log log([this](Log::Level, std::string_view line) { logLines.emplace_back(line); });
        server.emplace(clock, log, EmbeddedServer::Options{.core = {.web = web}, .seed = ++starts});
        server->update({});
    }

    WebUser user(const std::string& deviceId) {
        return {deviceId, "", server->makeHttp(), [this](const std::function<bool()>& isDone) {
                    server->update({});
                    if (!isDone()) throw std::runtime_error("no answer came");
                }};
    }

    wire::HttpResponse health() { return user("nurse").send({.url = std::string(wire::path::health)}); }

    /// Ada has coins, and a booked add; the server is stopped, and its journal emptied into the file.
    void playAndStop() {
        WebUser ada = user("ada");
        ada.logIn();
        *ada.call(&BackendClient::addCoins, 700, "purchase");
        server.reset();
    }

    std::filesystem::path file() const { return folder / "data/vantorra.db"; }

    TempFolder folder;
    ManualClock clock{*parseTime("2026-03-01T12:00:00Z")};
    std::uint64_t starts = 0;
    std::vector<std::string> logLines;
    std::optional<EmbeddedServer> server;
};

// One damaged page of the booked keys once let subtracts through and failed every add: the stake was taken and the
// prize never paid.
TEST_F(DamagedDatabase, FoundAtStartItIsReportedAndNoCoinMovesEitherWay) {
    playAndStop();
    const Page keys = rootPageOf(file(), "booked_keys");
    damage(file(), keys.offset, keys.size);
    start();

    const wire::HttpResponse said = health();
    EXPECT_EQ(said.status, wire::status::unavailable);
    EXPECT_THAT(said.body, AllOf(HasSubstr(file().string()), HasSubstr("damaged")));
    EXPECT_THAT(logLines, Contains(AllOf(HasSubstr(file().string()), HasSubstr("damaged"))));

    WebUser device = user("ada");
    device.logIn();
    EXPECT_EQ(device.call(&BackendClient::addCoins, 100, "prize").error, wire::error::serviceUnavailable);
    EXPECT_EQ(device.call(&BackendClient::subtractCoins, 100).error, wire::error::serviceUnavailable);
    EXPECT_EQ(*device.call(&BackendClient::loadBalance), 5700);
}

// Damage that comes after the start shows in the first write that reaches it, and from then on as above.
TEST_F(DamagedDatabase, FoundByAWriteItStopsTheCoinsThatCameAfter) {
    playAndStop();
    start();
    ASSERT_EQ(health().status, wire::status::ok);
    WebUser device = user("ada");
    device.logIn();

    server::Database other = server::openDatabase(folder / "data");
    other.runScript("PRAGMA wal_checkpoint(TRUNCATE)");
    const Page accounts = rootPageOf(file(), "accounts");
    damage(file(), accounts.offset, accounts.size);
    // Another program's write makes the server read the file again, in place of what it remembers.
    other.execute("INSERT INTO mails (time, sender, subject, body) VALUES (0, '', '', '')");

    EXPECT_EQ(device.call(&BackendClient::subtractCoins, 100).error, wire::error::serviceUnavailable);
    EXPECT_THAT(health().body, AllOf(HasSubstr(file().string()), HasSubstr("damaged")));
    EXPECT_THAT(logLines, Contains(AllOf(HasSubstr(file().string()), HasSubstr("damaged"))));
}

TEST_F(DamagedDatabase, AStartThatCannotReadItNamesTheFile) {
    playAndStop();
    const std::filesystem::path sound = folder / "sound.db";
    std::filesystem::copy_file(file(), sound);
    // The file's header, and the list of its tables that follows it on the first page.
    constexpr std::int64_t headerBytes = 100;
    constexpr std::int64_t tableListBytes = 400;
    for (const auto& [offset, length] :
         {std::pair<std::int64_t, std::int64_t>{0, headerBytes}, {headerBytes, tableListBytes}}) {
        std::filesystem::copy_file(sound, file(), std::filesystem::copy_options::overwrite_existing);
        damage(file(), offset, length);
        EXPECT_THAT([&] { start(); },
                    ThrowsMessage<std::runtime_error>(StartsWith("cannot use the database " + file().string())));
    }
}

}  // namespace
}  // namespace vantorra
