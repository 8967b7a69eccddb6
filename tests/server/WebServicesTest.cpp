/*
 * Tests the web services inside an EmbeddedServer whose clock is set by hand and whose data folder
 * can be opened beside it. The fixture starts a server on that folder, and start() can be called
 * again to see what survives a restart. Users talk to it in process, and a single update has to
 * bring the answer. Several cases open the same database a second time, to play an operator at a
 * shell or a failing disk. The remaining ones cover file permissions, callbacks whose owner is
 * gone, late answers and faulty settings files.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "app/EmbeddedServer.h"
#include "platform/desktop/Files.h"
#include "server/BackOffice.h"
#include "server/backend/Sessions.h"
#include "server/cloud/Archive.h"
#include "server/cloud/Pushes.h"
#include "server/store/Schema.h"
#include "support/TempFolder.h"
#include "support/WebUser.h"

namespace vantorra {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::ThrowsMessage;
using Rows = std::vector<std::string>;

/// What takes a clock that can be set, or a look at the disk. The calls themselves are in WebContractTest.
class WebServicesTest : public ::testing::Test {
protected:
    WebServicesTest() { start(); }

    // The old server goes first, so that it has let go of the database before the next one opens
    // it. Folder and clock stay as they are, which makes a second call a restart. The seed differs
    // with every start.
    void start() {
        server.reset();
        const server::WebOptions web{.dataFolder = folder / "data",
                                     .titleData = server::loadTitleData(dataFolder() / "config/title-data.json"),
                                     .passwordCost = 1};
        server.emplace(clock, Log(), EmbeddedServer::Options{.core = {.web = web}, .seed = ++starts});
    }

    // One update has to be enough for an answer. If it is not, the test fails with an exception
    // and does not wait forever.
    WebUser user(const std::string& deviceId) {
        return {deviceId, "", server->makeHttp(), [this](const std::function<bool()>& isDone) {
                    server->update({});
                    if (!isDone()) throw std::runtime_error("no answer came");
                }};
    }

    static Rows board(WebUser& user, const char* statistic) {
        return *user.call(&BackendClient::callFunction, "loadLeaderboardGlobal", statistic);
    }

    server::BackOffice& office() { return server->web().backOffice(); }

    // Folder and clock are declared before the server that works with them, so they are destroyed
    // after it.
    TempFolder folder;
    // One minute before Monday in UTC, which the tests of the weekly reset and of the times count
    // on.
    ManualClock clock{*parseTime("2026-03-01T23:59:00Z")};  // a Sunday
    std::uint64_t starts = 0;
    std::optional<EmbeddedServer> server;
};

TEST_F(WebServicesTest, ARestartKeepsCoinsBookedKeysAndTickets) {
    std::string id;
    std::string ticket;
    {
        // Ada's Http comes from the first server, so she has to be gone before the restart
        // replaces it.
        WebUser ada = user("ada");
        ticket = ada.logIn().context.SESSION_TICKET;
        id = ada.id;
        *ada.call(&BackendClient::addCoins, 700, "purchase");
    }
    start();

    // Asked before anybody logs in again, so it is the old ticket that still counts.
    EXPECT_EQ(server->web().accountOf(ticket), id);
    WebUser ada = user("ada");
    EXPECT_EQ(ada.logIn().playFabId, id);
    // The key was booked before the restart, so the balance stays at 5700 and does not become
    // 6400.
    EXPECT_EQ(*ada.call(&BackendClient::addCoins, 700, "purchase"), 5700);
}

TEST_F(WebServicesTest, TicketsAndTokensEnd) {
    WebUser ada = user("ada");
    const std::string token = ada.token(SignInProvider::Facebook);
    const std::string first = ada.logIn().context.SESSION_TICKET;
    // Together with the first login this makes exactly maxPerAccount tickets, and the first still
    // works. One more login pushes out the oldest.
    for (int i = 1; i < server::Sessions::maxPerAccount; ++i) ada.logIn();
    EXPECT_EQ(server->web().accountOf(first), ada.id);
    ada.logIn();
    EXPECT_EQ(server->web().accountOf(first), std::nullopt);

    // A ticket works up to one second before its lifetime is over and no longer at the full
    // lifetime. The call in between does not extend it.
    clock.advance(server::Sessions::lifetime - 1s);
    EXPECT_EQ(*ada.call(&BackendClient::loadBalance), 5000);
    clock.advance(1s);
    EXPECT_EQ(ada.call(&BackendClient::loadBalance).error, "NotAuthenticated");

    clock.advance(std::chrono::days(60));
    EXPECT_EQ(ada.call(&BackendClient::loginWithFacebook, token).error, "InvalidFacebookToken");
}

TEST_F(WebServicesTest, NoSecretReachesTheDiskInTheClear) {
    WebUser ada = user("ada");
    // Long enough not to turn up in the files by chance, as a short name might.
    const std::string deviceId = "a-device-id-that-logs-in";
    const std::string token = ada.token(SignInProvider::Facebook);
    const LoginResult login = *ada.call(&BackendClient::loginWithDevice, Platform::Ios, deviceId);
    *ada.call(&BackendClient::linkFacebook, token);
    *ada.call(&CloudClient::startAttribution, AttributionConfig{"app"}, deviceId);
    *ada.call(&BackendClient::writeTelemetryEvents, login.context,
              std::vector{TelemetryEvent{.name = "t", .entityId = login.playFabId}});

    // Reads each file as raw bytes, including any that SQLite keeps beside the database.
    std::string disk;
    for (const auto& file : std::filesystem::directory_iterator(folder / "data")) disk += *readFile(file);
    // Shows that the search does see stored data. Without it, finding no secret would prove
    // nothing.
    ASSERT_NE(disk.find(login.playFabId), std::string::npos);
    for (const std::string& secret : {deviceId, token, login.context.SESSION_TICKET, std::string(WebUser::password)})
        EXPECT_EQ(disk.find(secret), std::string::npos) << secret;
}

TEST_F(WebServicesTest, MondayStartsTheWeeklyStatisticAnewAndTouchesNothingElse) {
    WebUser ada = user("ada");
    ada.logIn();
    *ada.call(&BackendClient::updateStatistics, Statistics{{"BC_WEEKLY", 100}, {"XP", 3}});
    // Now it is 23:59:59 on Sunday, and the statistic must still be there.
    clock.advance(59s);
    EXPECT_EQ(ada.logIn().statistics, (Statistics{{"BC_WEEKLY", 100}, {"XP", 3}}));

    clock.advance(1s);
    // The week has turned, but this call fails and takes the reset back with it. The login that
    // follows therefore has to make the reset again.
    EXPECT_EQ(ada.call(&BackendClient::subtractCoins, -1).error, "InvalidParams");  // undone, with the reset
    EXPECT_EQ(ada.logIn().statistics, (Statistics{{"XP", 3}}));
    EXPECT_THAT(board(ada, "BC_WEEKLY"), ElementsAre("?", "count/0"));
    EXPECT_EQ(office().balance(ada.id), 5000);
}

TEST_F(WebServicesTest, TimesAreTheServersOwn) {
    WebUser ada = user("ada");
    WebUser bob = user("bob");
    EXPECT_EQ(bob.logIn().lastLoginTime, "2026-03-01T23:59:00Z");
    // 65 seconds after 23:59:00 is 00:00:05 on the next day.
    clock.advance(65s);
    EXPECT_EQ(bob.logIn().lastLoginTime, "2026-03-02T00:00:05Z");
    clock.advance(1h);
    ada.logIn();
    *ada.call(&BackendClient::addFriend, bob.id);
    // The first row is the server's present time, an hour after bob's last login, which is the
    // second field of his own row.
    EXPECT_THAT(*ada.call(&BackendClient::callFunction, "loadFriendList", nullptr),
                ElementsAre("2026-03-02T01:00:05Z", bob.id + "/2026-03-02T00:00:05Z/undefined/NoTag/undefined/5000"));
}

TEST_F(WebServicesTest, ABanStopsLoginsAndCallsAndClearsTheBoards) {
    WebUser ada = user("ada");
    WebUser bob = user("bob");
    ada.logIn();
    bob.logIn();
    *ada.call(&BackendClient::updateStatistics, Statistics{{"BC_COIN", 9}});
    *bob.call(&BackendClient::updateStatistics, Statistics{{"BC_COIN", 1}});
    // Ada holds a valid ticket at this point, so both a new login and a call with the old ticket
    // have to be refused.
    office().setBanned(ada.id, true);

    EXPECT_EQ(ada.call(&BackendClient::loginWithDevice, Platform::Android, "ada").error, "AccountBanned");
    EXPECT_EQ(ada.call(&BackendClient::addCoins, 1, "").error, "AccountBanned");
    // With ada's 9 gone from the board, bob's 1 moves up to place 0.
    EXPECT_THAT(board(bob, "BC_COIN"), ElementsAre("BC_COIN-1/0", "count/1", "1/" + bob.id + "/undefined/undefined"));
}

TEST_F(WebServicesTest, ABanWrittenIntoTheDatabaseVoidsTheTicketUntilItIsLifted) {
    WebUser ada = user("ada");
    const std::string ticket = ada.logIn().context.SESSION_TICKET;
    // A second connection to the file that the running server uses, as an operator's shell would
    // have.
    server::Database shell = server::openDatabase(folder / "data");
    for (const bool isBanned : {true, false}) {
        // The server is not told of the change, so it must not answer from a remembered flag. The
        // ban only suspends the ticket: once lifted, the same one works again without a login. No
        // WHERE is needed, as ada's is the only account.
        shell.execute("UPDATE accounts SET banned = ?", {isBanned});
        EXPECT_EQ(ada.call(&BackendClient::loadBalance).error, isBanned ? "AccountBanned" : "");
        EXPECT_EQ(server->web().accountOf(ticket).has_value(), !isBanned);
    }
}

TEST_F(WebServicesTest, APushThatTheShellWritesReachesADeviceThatHadNone) {
    WebUser bob = user("bob");
    const auto fetch = [&] { return bob.send({"POST", "/cloud/pushes", "", "", R"({"DeviceId":"bob"})"}).body; };
    // The first look finds nothing, and the server must not go on believing that after the row is
    // written behind its back.
    EXPECT_THAT(fetch(), HasSubstr(R"("Messages":[])"));
    server::Database shell = server::openDatabase(folder / "data");
    shell.execute("INSERT INTO pushes (address, message) VALUES (?, ?)",
                  {server::Pushes::addressOf("bob"), R"({"Body":"from the shell"})"});
    EXPECT_THAT(fetch(), HasSubstr("from the shell"));
}

TEST_F(WebServicesTest, AFloodOfSignInsIsTurnedAwayAndCoinsAreNot) {
    WebUser ada = user("ada");
    ada.logIn();
    int turnedAway = 0;
    // Nothing is awaited in the loop, so the sign-ins pile up to five more than may wait. The two
    // spellings are one path once %2D is decoded, and they have to share one limit.
    for (int i = 0; i < server::ThrottleOptions{}.waitingSignIns + 5; ++i) {
        ada.http->send(
            {.method = "POST", .url = i % 2 ? "/sign-in" : "/sign%2Din?", .body = "{}"},
            [&](const wire::HttpResponse& answer) { turnedAway += answer.status == wire::status::tooManyRequests; });
    }
    // Goes through while the sign-ins are queued. Waiting for it also brings the refusals that are
    // counted next.
    EXPECT_EQ(*ada.call(&BackendClient::addCoins, 1, ""), 5001);
    EXPECT_EQ(turnedAway, 5);
    // The limit is on those waiting, so a sign-in works again after the queue has been served.
    EXPECT_FALSE(ada.token(SignInProvider::Facebook).empty());
}

TEST_F(WebServicesTest, AWriteThatFailsIsNeitherBookedNorReportedAsDone) {
    WebUser ada = user("ada");
    ada.logIn();
    server::Database saboteur = server::openDatabase(folder / "data");
    // In SQLite, FAIL stops the statement but keeps what it has changed so far. The new balance is
    // thus already in the row, and only rolling back the transaction removes it.
    saboteur.runScript("CREATE TRIGGER fault AFTER UPDATE ON accounts BEGIN SELECT RAISE(FAIL, 'disk full'); END");
    EXPECT_EQ(ada.call(&BackendClient::addCoins, 100, "key").error, "ServiceUnavailable");

    saboteur.runScript("DROP TRIGGER fault");
    EXPECT_EQ(*ada.call(&BackendClient::loadBalance), 5000);
    // The failed attempt must not have used up the key, or the retry would answer 5000 and the
    // coins would be lost.
    EXPECT_EQ(*ada.call(&BackendClient::addCoins, 100, "key"), 5100);
}

TEST_F(WebServicesTest, ADatabaseThatIsNotOursStopsTheStart) {
    // The server has to be closed before its files are changed.
    server.reset();
    server::openDatabase(folder / "data").runScript("PRAGMA user_version = 99");
    EXPECT_THAT([&] { start(); }, ThrowsMessage<std::runtime_error>(HasSubstr("version 99")));

    // Overwrites the whole database with bytes that are no SQLite header, to get the other kind of
    // refusal.
    std::ofstream(folder / "data/vantorra.db") << std::string(4096, 'x');
    EXPECT_THAT([&] { start(); }, ThrowsMessage<std::runtime_error>(HasSubstr("not a database")));
}

TEST(Database, OnlyItsOwnerReadsItWhateverTheFolderAllows) {
    namespace fs = std::filesystem;
    const TempFolder folder;
    fs::create_directories(folder / "data");
    // Everybody may enter and read the folder, so the modes of the files themselves have to keep
    // others out.
    fs::permissions(folder / "data", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                         fs::perms::others_read | fs::perms::others_exec);
    // Has to run while a connection is open, because SQLite normally removes the -wal and -shm
    // files when the last one closes.
    const auto expectPrivate = [&] {
        for (const char* name : {"vantorra.db", "vantorra.db-wal", "vantorra.db-shm"})
            EXPECT_EQ(fs::status(folder / "data" / name).permissions() & (fs::perms::group_all | fs::perms::others_all),
                      fs::perms::none)
                << name;
    };
    {
        server::Database database = server::openDatabase(folder / "data");
        database.runScript("CREATE TABLE t (x); INSERT INTO t VALUES (1)");
        expectPrivate();
    }
    // Loosens the mode of an existing file, which opening the database has to tighten again.
    fs::permissions(folder / "data/vantorra.db", fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
    // Used for nothing else, but it keeps the connection open during the check.
    const server::Database reopened = server::openDatabase(folder / "data");
    expectPrivate();
}

TEST_F(WebServicesTest, NobodyIsCalledOnceTheOwnerOrTheClientIsGone) {
    WebUser ada = user("ada");
    ada.logIn();
    const std::string ticket = ada.backend.sessionTicket();
    // Takes any arguments, so that it fits as the callback for a result as well as for an error.
    const auto unexpected = [](const auto&...) { ADD_FAILURE() << "called back"; };
    {
        // Ends with the block, before the answers are handed out. The calls cover a success, a
        // refusal and a login.
        const Lifetime panel;
        ada.backend.addCoins(1, "", {panel, unexpected, unexpected});
        ada.backend.subtractCoins(-1, {panel, unexpected, unexpected});
        ada.backend.loginWithDevice(Platform::Android, "another", {panel, unexpected, unexpected});
        // Here the listener lives on, but the client is a temporary that is gone at the end of the
        // statement.
        BackendClient(*ada.http, ada.config)
            .loginWithDevice(Platform::Android, "third", {ada.lifetime, unexpected, unexpected});
    }
    // The coin was still added, as dropping the listener does not take back the request. The
    // abandoned logins must not have moved ada's client to another account, so her balance and
    // ticket are unchanged.
    EXPECT_EQ(*ada.call(&BackendClient::loadBalance), 5001);
    EXPECT_EQ(ada.backend.sessionTicket(), ticket);
}

/// Hands over each batch of answers last first.
class ReversingHttp final : public Http {
public:
    // Keeps only a reference, so the inner Http has to outlive this one.
    explicit ReversingHttp(Http& inner) : inner_(inner) {}

    void send(wire::HttpRequest request, wire::HttpCallback onResponse) override {
        // Holds an answer back until poll(), and puts it in front of those that came earlier.
        // bind_front stores a copy of the response, which is needed because the reference ends
        // with this call.
        inner_.send(std::move(request), [this, onResponse](const wire::HttpResponse& response) {
            answers_.insert(answers_.begin(), std::bind_front(onResponse, response));
        });
    }
    void poll() override {
        // The list is emptied before the callbacks run, so an answer that arrives through one of
        // them waits for the next poll and does not disturb the loop.
        for (const auto& answer : std::exchange(answers_, {})) answer();
    }

private:
    Http& inner_;
    std::vector<std::function<void()>> answers_;
};

TEST_F(WebServicesTest, ALateAnswerDoesNotTurnTheBalanceBack) {
    WebUser ada = user("ada");
    ReversingHttp http(*ada.http);
    BackendClient backend(http, ada.config);
    // The condition holds from the start, so this does not wait for a particular answer. It lets
    // the server's answers reach the ReversingHttp, which then hands them over.
    const auto deliver = [&] {
        ada.waitUntil([] { return true; });
        http.poll();
    };
    backend.loginWithDevice(Platform::Android, "ada", {ada.lifetime});
    deliver();

    std::vector<int> heard;
    const Reply<int> listen{ada.lifetime, [&](int coins) { heard.push_back(coins); }};
    backend.addCoins(1000, "", listen);
    backend.subtractCoins(250, listen);
    deliver();
    // The server books 5000 + 1000 = 6000 and then 6000 - 250 = 5750. The 5750 arrives first, and
    // the older 6000 after it must be reported as 5750 too.
    EXPECT_THAT(heard, ElementsAre(5750, 5750));

    // The rule against late answers must not carry over to another account: bob's 5000 is less
    // than ada's 5750 and still has to be believed.
    backend.loginWithDevice(Platform::Android, "bob", {ada.lifetime});
    deliver();
    backend.loadBalance(listen);
    deliver();
    EXPECT_EQ(heard.back(), 5000);
}

TEST(Settings, ABadFileIsRefusedInOneLineThatNamesTheFault) {
    const TempFolder folder;
    const std::string file = folder / "settings.json";
    // Matches the text and the absence of a line break together, so every refusal below is checked
    // for both.
    const auto refusal = [](const char* text) {
        return ThrowsMessage<std::runtime_error>(::testing::AllOf(HasSubstr(text), Not(HasSubstr("\n"))));
    };
    EXPECT_THAT([&] { server::loadTitleData(file); }, refusal("missing"));
    EXPECT_THAT([&] { loadClientConfig(file); }, refusal("missing"));

    // The first text has line breaks in it, so a message that quoted it would run over several
    // lines. The other two are valid JSON of the wrong shape.
    for (const auto& [text, fault] :
         {std::pair{"{\"a\":\n\"b\n", "settings.json"}, {"[]", "object"}, {R"({"GAME_DATA": true})", "GAME_DATA"}}) {
        std::ofstream(file) << text;
        EXPECT_THAT([&] { server::loadTitleData(file); }, refusal(fault)) << text;
    }

    const std::string shipped = *readFile(dataFolder() / "config/client.json");
    // Read from the shipped file, so the test keeps no copy of the value that would have to follow
    // a change.
    const std::string viKey = loadClientConfig(dataFolder() / "config/client.json").VIKey;
    for (const auto& [removed, fault] : {std::pair{viKey, "VIKey"}, {"SaltKey", "SaltKey"}, {"}", "JSON"}}) {
        // Each round spoils a fresh copy by cutting out the first place where the text occurs: a
        // value, then a key's name, then a closing brace. The text has to be in the file, as erase
        // throws when find returns npos.
        std::ofstream(file) << std::string(shipped).erase(shipped.find(removed), removed.size());
        EXPECT_THAT([&] { loadClientConfig(file); }, refusal(fault)) << removed;
    }
}

}  // namespace
}  // namespace vantorra
