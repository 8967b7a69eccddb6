/*
 * Drives the game's own HTTP clients against a server held in a Rig and compares their answers,
 * and in places the database, with what the services promise. The WebContract cases run once for
 * each of three carriers, so they must not rest on anything that one carrier alone provides. Every
 * case gets a fresh folder, rig and pair of users, and a user waits for an answer by running the
 * rig until a condition holds. Refusals are compared by their error code, while a dereferenced
 * result belongs to a call that has to succeed. The CurlHttp cases at the end set up rigs of their
 * own.
 */
#include <climits>

#include <gmock/gmock.h>

#include "platform/desktop/CurlHttp.h"
#include "platform/services/PushClient.h"
#include "server/Rig.h"
#include "server/store/Schema.h"
#include "support/TempFolder.h"
#include "support/WebUser.h"
#include "wire/Json.h"

namespace vantorra::test {
namespace {

using ::testing::_;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using ::testing::StartsWith;
using wire::Value;
using Rows = std::vector<std::string>;

/// What the HTTP services promise, however they are reached.
class WebContract : public ::testing::TestWithParam<Carrier> {
protected:
    // Each user gets an Http of its own, and two users with the same device id are two devices on
    // one account. The waiting function captures the fixture, so a user must not outlive it.
    WebUser user(const std::string& deviceId) {
        return {deviceId, rig.url(), rig.makeHttp(),
                [this](const std::function<bool()>& isDone) { rig.runUntil(isDone); }};
    }

    // For calls that have to succeed, as the result is dereferenced unchecked. A test that expects
    // a refusal uses callFunction directly and reads the error.
    static Rows rows(WebUser& user, const char* function, const Value& parameter = nullptr) {
        return *user.call(&BackendClient::callFunction, function, parameter);
    }

    /// What the operator finds in the database, as JSON.
    std::string stored(server::Sql query) { return wire::toJson(server::openDatabase(folder.path()).rows(query)); }

    // Declared before the rig, which is given its path, and so destroyed after it.
    TempFolder folder;
    // GAME_DATA comes back in a login's title data and HOUSE_AD_INFO as the body of
    // /house_ad.json, so tests below depend on both values.
    Rig rig{{.carrier = GetParam(),
             .web = {.dataFolder = folder.path(),
                     .titleData = {{"GAME_DATA", "1"}, {"HOUSE_AD_INFO", R"({"ENABLED":true})"}},
                     .passwordCost = 1}}};
    // The users come after the rig because their construction asks it for a URL and an Http.
    WebUser ada = user("ada");
    WebUser bob = user("bob");
};

// A first login creates the account with 5000 coins and no data. Later ones find the same account
// by its device id.
TEST_P(WebContract, AGuestIsNewOnceAndFindsWhatHeWrote) {
    const LoginResult first = ada.logIn();
    EXPECT_TRUE(first.newlyCreated);
    EXPECT_EQ(first.coins, 5000);
    EXPECT_EQ(first.userData, TextMap{});
    EXPECT_EQ(first.titleData.at("GAME_DATA"), "1");

    *ada.call(&BackendClient::updateUserData, TextMap{{"XP", "1"}, {"DISPLAY_NAME", "Çağrı'); --"}});
    *ada.call(&BackendClient::updateUserData, TextMap{{"XP", "2"}});
    // The weekly statistic adds up, 300 + 200 = 500, while BC_COIN keeps what was written last.
    // The falling order matters: with 200 after 300, the last value can be told from the highest.
    for (const int value : {300, 200})
        *ada.call(&BackendClient::updateStatistics, Statistics{{"BC_WEEKLY", value}, {"BC_COIN", value}});

    const LoginResult second = ada.logIn();
    EXPECT_FALSE(second.newlyCreated);
    EXPECT_EQ(second.playFabId, first.playFabId);
    // The second update named only XP, so updates merge key by key and DISPLAY_NAME stays. Its
    // quote, bracket and dashes would end an SQL string early if the text were pasted into a
    // statement.
    EXPECT_EQ(second.userData, (TextMap{{"XP", "2"}, {"DISPLAY_NAME", "Çağrı'); --"}}));
    EXPECT_EQ(second.statistics, (Statistics{{"BC_WEEKLY", 500}, {"BC_COIN", 200}}));
    EXPECT_EQ(bob.logIn().userData, TextMap{});
}

TEST_P(WebContract, CoinsStayInRangeAndAKeyIsBookedOnce) {
    ada.logIn();
    bob.logIn();
    EXPECT_EQ(*ada.call(&BackendClient::addCoins, 100, "receipt"), 5100);
    // The same key again answers with the balance and adds nothing.
    EXPECT_EQ(*ada.call(&BackendClient::addCoins, 100, "receipt"), 5100);
    // Bob's use of ada's key still pays him, so a key counts per account.
    EXPECT_EQ(*bob.call(&BackendClient::addCoins, 7, "receipt"), 5007);
    // One coin more than she has. Taking exactly 5100 is allowed further down and leaves 0.
    EXPECT_EQ(ada.call(&BackendClient::subtractCoins, 5101).error, "InsufficientFunds");
    // INT_MIN has no positive counterpart in an int, so a check that negated the amount first
    // would overflow.
    EXPECT_EQ(ada.call(&BackendClient::subtractCoins, INT_MIN).error, "InvalidParams");
    EXPECT_EQ(ada.call(&BackendClient::addCoins, -1, "").error, "InvalidParams");
    EXPECT_EQ(*ada.call(&BackendClient::subtractCoins, 5100), 0);
    // 5007 + INT_MAX does not fit an int, so the balance stops at the top of the range and neither
    // wraps nor fails.
    EXPECT_EQ(*bob.call(&BackendClient::addCoins, INT_MAX, ""), INT_MAX);
}

// Two devices share one balance of 5000. Of twenty subtractions of 300, sixteen fit (4800), four
// are refused and 200 coins are left.
TEST_P(WebContract, RacingSubtractsNeverOverdraw) {
    WebUser secondDevice = user("ada");
    ada.logIn();
    secondDevice.logIn();
    int paid = 0;
    int refused = 0;
    // The requests go out without waiting in between, so that many are under way together. Both
    // callbacks only count, as the order of the answers is not fixed.
    for (int i = 0; i < 10; ++i)
        for (WebUser* device : {&ada, &secondDevice})
            device->backend.subtractCoins(300, {ada.lifetime, [&](int) { ++paid; }, [&](const auto&) { ++refused; }});
    // The condition also polls the second device's Http, so that its answers are handed out while
    // ada is the one who waits.
    ada.waitUntil([&] {
        secondDevice.http->poll();
        return paid + refused == 20;
    });
    EXPECT_EQ(paid, 16);
    EXPECT_EQ(*ada.call(&BackendClient::loadBalance), 200);
}

// One form serves both to register and to sign in: an unknown address with a name creates the
// user, a known one has to bring its password.
TEST_P(WebContract, SigningInChecksTheFormAndThePassword) {
    const auto signIn = [&](const SignInForm& form) {
        return ada.call(&SignInClient::signIn, SignInProvider::Facebook, form);
    };
    EXPECT_EQ(signIn({"nobody", "Ada", "secret1"}).error, "InvalidEmail");
    EXPECT_EQ(signIn({"a@b.de", "  ", "secret1"}).error, "WrongPassword");  // a stranger learns nothing of the address
    // Five letters, but six bytes in UTF-8, so a minimum of six counted in bytes would let it
    // through.
    EXPECT_EQ(signIn({"a@b.de", "Ada", "şifre"}).error, "PasswordTooShort");
    *signIn({"a@b.de", " Ada  King Lovelace ", "secret1"});
    // The address is taken by now, so another name and password do not replace the first ones.
    EXPECT_EQ(signIn({"a@b.de", "Eve", "secret2"}).error, "WrongPassword");

    // The address is matched whatever its case, and a known user needs no name.
    const std::string token = *signIn({"A@B.de", "", "secret1"});
    const GraphUser me = *ada.call(&SignInClient::loadUser, token);
    // Spaces are trimmed and runs of them collapsed. The last word becomes the last name and the
    // rest the first name.
    EXPECT_EQ(std::tie(me.firstName, me.lastName, me.email), std::tuple("Ada King", "Lovelace", "a@b.de"));

    // Bob has not signed in here, yet he can look up the picture. With redirect=false the answer
    // is a JSON record, whose URL is then downloaded on its own.
    const auto record = wire::parseJson(*bob.call(&SignInClient::graphGet, "/" + me.id + "/picture?g&redirect=false"));
    // The hex escape ends before the P, which is no hex digit, so the literal is the byte 0x89
    // followed by PNG, as at the start of any PNG file.
    EXPECT_THAT(*bob.call(&CloudClient::download, record.value()["data"]["url"].text()), StartsWith("\x89PNG"));
    EXPECT_EQ(bob.call(&SignInClient::graphGet, "/404/picture?redirect=false").error, "NotFound");

    // Nothing is awaited from signOut itself, so the token is tried again until it is refused.
    ada.signIn.signOut(token);
    ada.waitUntil([&] { return ada.call(&SignInClient::loadUser, token).error == "InvalidFacebookToken"; });
}

TEST_P(WebContract, ASignInBelongsToOneAccountAndOneProvider) {
    const std::string facebook = ada.token(SignInProvider::Facebook);
    const std::string apple = ada.token(SignInProvider::Apple);
    // Each token is shown to the other provider's login, which refuses it with its own error code.
    EXPECT_EQ(ada.call(&BackendClient::loginWithFacebook, apple).error, "InvalidFacebookToken");
    EXPECT_EQ(ada.call(&BackendClient::loginWithApple, facebook).error, "InvalidIdentityToken");
    EXPECT_TRUE((*ada.call(&BackendClient::loginWithApple, apple)).newlyCreated);

    // The Apple login left ada's client on another account. Logging in by device puts it back on
    // the one that the links below are meant for.
    ada.logIn();
    bob.logIn();
    EXPECT_EQ(ada.call(&BackendClient::linkFacebook, " ").error, "InvalidFacebookToken");
    *ada.call(&BackendClient::linkFacebook, facebook);
    // Here the Facebook user already belongs to another account. In the next check that user is
    // still free, but ada's account has its link already, hence the different error.
    EXPECT_EQ(bob.call(&BackendClient::linkFacebook, facebook).error, "LinkedAccountAlreadyClaimed");
    EXPECT_EQ(ada.call(&BackendClient::linkFacebook, bob.token(SignInProvider::Facebook)).error,
              "AccountAlreadyLinked");
    // A device never seen before reaches ada's account through the linked sign-in alone.
    EXPECT_EQ((*user("new phone").call(&BackendClient::loginWithFacebook, facebook)).playFabId, ada.id);

    EXPECT_EQ(*ada.call(&BackendClient::updateDisplayName, "Ada_1"), "Ada_1");
    // Names are unique regardless of case.
    EXPECT_EQ(bob.call(&BackendClient::updateDisplayName, "ADA_1").error, "NameNotAvailable");
}

// A row is one string with slashes between its fields, so a slash inside a value would shift all
// that follow it.
TEST_P(WebContract, FriendRowsKeepTheirFieldsWhateverThePlayersWrite) {
    ada.logIn();
    // The slash in this name comes out as a dash in the rows below.
    bob.logInWithFacebook("Bob AC/DC");
    const std::string bobsFacebookId = (*bob.call(&SignInClient::loadUser, bob.token(SignInProvider::Facebook))).id;
    EXPECT_EQ(ada.call(&BackendClient::setFriendTag, bob.id, "Block").error, "NotFriends");
    EXPECT_EQ(ada.call(&BackendClient::addFriend, "0000").error, "AccountNotFound");
    *ada.call(&BackendClient::addFriend, bob.id);
    // A tag with a slash is refused, unlike a name, which is altered.
    EXPECT_EQ(ada.call(&BackendClient::setFriendTag, bob.id, "a/b").error, "InvalidParams");
    *ada.call(&BackendClient::setFriendTag, bob.id, "Block");
    *ada.call(&BackendClient::addFriend, bob.id);

    // The first row is the server's time, not a friend. Bob was added twice and still has one row,
    // with the tag he was given before the second time.
    EXPECT_THAT(rows(ada, "loadFriendList"), ElementsAre(_, EndsWith("Z/" + bobsFacebookId + "/Block/Bob AC-DC/5000")));
    // Only the time row: ada's adding bob does not put her on his list.
    EXPECT_THAT(rows(bob, "loadFriendList"), SizeIs(1));

    *bob.call(&BackendClient::updateUserData, TextMap{{"NUM_PLAYED", "8"}, {"XP", "x/y"}, {"IS_FBOOK_PHOTO_BAN", "2"}});
    // The photo ban empties the Facebook id but keeps both slashes, so the tag stays in its place.
    EXPECT_THAT(rows(ada, "loadFriendList"), ElementsAre(_, EndsWith("Z//Block/Bob AC-DC/5000")));
    // XP holds no number and NUM_WIN was never written, and both read as 0. BC_COIN is the balance
    // here, not a statistic.
    EXPECT_THAT(rows(ada, "loadFriendStats", bob.id), ElementsAre("NUM_PLAYED/8", "NUM_WIN/0", "XP/0", "BC_COIN/5000"));
}

TEST_P(WebContract, BoardsRankEverybodyOrOnlyFriends) {
    WebUser eve = user("eve");
    for (WebUser* player : {&ada, &bob, &eve}) player->logIn();
    // The two last fields read undefined for players who logged in by device and set nothing more.
    const auto entry = [](int value, const WebUser& player) {
        return std::to_string(value) + "/" + player.id + "/undefined/undefined";
    };
    *bob.call(&BackendClient::updateStatistics, Statistics{{"BC_COIN", 20}});
    *eve.call(&BackendClient::updateStatistics, Statistics{{"BC_COIN", 30}});
    // Ada has no value on this board yet, so the row for her own place is a question mark. The
    // entries run from the highest down.
    EXPECT_THAT(rows(ada, "loadLeaderboardGlobal", "BC_COIN"),
                ElementsAre("?", "count/2", entry(30, eve), entry(20, bob)));

    *ada.call(&BackendClient::updateStatistics, Statistics{{"BC_COIN", 10}, {"BC_WEEKLY", 1500}});
    *ada.call(&BackendClient::addFriend, bob.id);
    // Places count from zero: ada's 10 stands below 30 and 20, which makes her place 2.
    EXPECT_EQ(rows(ada, "loadLeaderboardGlobal", "BC_COIN")[0], "BC_COIN-10/2");
    EXPECT_THAT(rows(ada, "loadLeaderboardGlobal", "BC_WEEKLY"),
                ElementsAre("BC_WEEKLY-1500/0", "count/1", entry(1500, ada)));
    // The friends' board has no row for the caller's own place, but it lists her among her
    // friends. Eve's 30 is left out.
    EXPECT_THAT(rows(ada, "loadLeaderboardFriend", "BC_COIN"), ElementsAre("count/2", entry(20, bob), entry(10, ada)));
    EXPECT_EQ(ada.call(&BackendClient::callFunction, "loadLeaderboardGlobal", "XP").error, "InvalidParams");
}

/// The pushes of one run of the game.
struct PushRun {
    // The client starts in the body because its callbacks write to token and messages, which are
    // constructed after it. They hold this object's address, so it must not be copied or moved.
    explicit PushRun(WebUser& user) : user(user), client(*user.http, user.config, user.deviceId) {
        client.start(user.lifetime, {[this](const std::string& received) { token = received; },
                                     [this](const PushMessage& message) { messages.push_back(message); }});
        // Registering needs the token, so a run is ready only once it has come.
        user.waitUntil([&] { return !token.empty(); });
    }

    // Each pass moves the client on by a whole poll interval, so the next poll falls due without
    // waiting for real time. Exactly one message may have come, and it is taken out so that the
    // following call starts empty.
    PushMessage next() {
        user.waitUntil([&] {
            client.update(PushClient::pollInterval);
            return !messages.empty();
        });
        EXPECT_THAT(messages, SizeIs(1));
        return std::exchange(messages, {}).at(0);
    }

    WebUser& user;
    PushClient client;
    std::string token;
    std::vector<PushMessage> messages;
};

TEST_P(WebContract, APushReachesARunningGameAtOnceAndAnAbsentOneAtItsStart) {
    ada.logIn();
    bob.logIn();
    const auto invite = [&](const char* text) {
        return ada.call(&BackendClient::callFunction, "SendPushToFriend",
                        Value::Object{{"TargetId", bob.id}, {"FunctionMessage", text}});
    };
    {
        // The block ends this run, so the invitations sent after it find no game running.
        PushRun running(bob);
        *bob.call(&BackendClient::registerForPush, running.token, "Registered");
        EXPECT_EQ(running.next().notification.value().body, "Registered");

        // The sender has to have the receiver on her list. Ada adds bob, and the same call then
        // goes through.
        EXPECT_EQ(invite("from a stranger").error, "NotFriends");
        *ada.call(&BackendClient::addFriend, bob.id);
        *invite("GameInvitation/now");
        const PushMessage push = running.next();
        EXPECT_EQ(push.data.at("message"), "GameInvitation/now");
        EXPECT_EQ(push.data.at("playerID"), ada.id);
        // A game that is running gets the push as a notification not yet opened. One that was
        // absent gets it as the opened one it was started from, with no notification to show.
        EXPECT_TRUE(push.data.contains("default") && push.notification && !push.notificationOpened);
    }
    *invite("GameInvitation/old");
    *invite("GameInvitation/new");
    // Fetching alone must not use the pushes up: the run that follows still has to get them.
    bob.send({"POST", "/cloud/pushes", "", "", R"({"DeviceId":"bob"})"});  // an answer that is lost on its way
    // Of the two that waited only the newer is handed to the game, as next() accepts a single
    // message.
    const PushMessage opener = PushRun(bob).next();
    EXPECT_EQ(opener.data.at("message"), "GameInvitation/new");
    EXPECT_TRUE(opener.notificationOpened && !opener.notification);
    // The older push has to leave the table too, and this may happen after next() has returned.
    bob.waitUntil([&] { return stored("SELECT id FROM pushes") == "[]"; });
}

// Log events, mail, the house ad and attribution work before any login. The mail is full of
// characters with a meaning in URLs, so one left unescaped would cut it short or change it.
TEST_P(WebContract, WhatIsHandedInReachesTheOperatorWhole) {
    *ada.call(&CloudClient::logEvent, "error_before_login");
    *ada.call(&CloudClient::sendSupportMail, SupportMail{"a+b@c.de", "<PREMIUM>-Soru", "Şikâyet & 100% ığ\n#?=+"});
    EXPECT_EQ(*ada.call(&CloudClient::download, "/house_ad.json"), R"({"ENABLED":true})");
    *ada.call(&CloudClient::startAttribution, AttributionConfig{"app", true}, ada.deviceId);
    *ada.call(&CloudClient::trackAttributionEvent, "purchase", Revenue{1.5, "TRY"});

    const LoginResult login = ada.logIn();
    bob.logIn();
    *ada.call(&BackendClient::writePlayerEvent, "started", Value::Object{{"amount", 3}});
    const std::vector telemetry{TelemetryEvent{.name = "t_started", .entityId = ada.id}};
    *ada.call(&BackendClient::writeTelemetryEvents, login.context, telemetry);
    // The event names ada's account while the context is bob's, and a batch may speak only for the
    // account that sends it.
    EXPECT_EQ(bob.call(&BackendClient::writeTelemetryEvents, bob.logIn().context, telemetry).error, "NotAuthenticated");
    *ada.call(&BackendClient::updateContactEmail, "ada@example.com");
    *ada.call(&BackendClient::reportPlayer, bob.id);
    EXPECT_EQ(ada.call(&BackendClient::reportPlayer, ada.id).error, "InvalidParams");

    EXPECT_EQ(stored("SELECT sender, subject, body FROM mails"),
              R"([["a+b@c.de","<PREMIUM>-Soru","Şikâyet & 100% ığ\n#?=+"]])");
    // The channels share one table, in the order of the calls. A second t_started would show that
    // bob's refused batch was stored.
    EXPECT_EQ(stored("SELECT name FROM events"), R"([["error_before_login"],["purchase"],["started"],["t_started"]])");
    EXPECT_EQ(stored("SELECT body ->> 'Revenue' FROM events WHERE channel = 'attribution'"), R"([["1.5"]])");
    // A single row, as the report on herself left none. The join finds the address through the
    // reporter's account.
    EXPECT_EQ(stored("SELECT contact_email FROM reports JOIN accounts ON id = reporter_id"),
              R"([["ada@example.com"]])");
}

TEST_P(WebContract, AnUploadReplacesOnlyItsOwnersObjectAndStaysInTheBucket) {
    EXPECT_EQ(ada.call(&CloudClient::upload, "gs://b/esli/1.json", "x").error, "NotAuthenticated");
    ada.logIn();
    bob.logIn();
    *ada.call(&CloudClient::upload, "gs://b/esli/1.json", "first deal");
    *ada.call(&CloudClient::upload, "gs://b/esli/1.json", "second deal");
    *bob.call(&CloudClient::upload, "gs://b/esli/1.json", "forged");
    // These climb upwards, start at a root, use a backslash, name no object or lack the bucket
    // altogether.
    for (const char* reference :
         {"gs://b/../x", "gs://b/a/../../x", "gs://b//etc/x", "gs://b/a\\x", "gs://b/", "/etc/x"})
        EXPECT_EQ(ada.call(&CloudClient::upload, reference, "x").error, "InvalidParams") << reference;
    // Objects are kept by owner and name, so bob's upload makes a row of its own. Ada's second one
    // replaced the content of her first. The bucket is not part of the name.
    EXPECT_EQ(stored("SELECT name, content FROM objects ORDER BY rowid"),
              R"([["esli/1.json","second deal"],["esli/1.json","forged"]])");
}

TEST_P(WebContract, BadRequestsAreRefusedAndChangeNothing) {
    const std::string bearer = "Bearer " + ada.logIn().context.SESSION_TICKET;
    const std::string add = "/backend/currency/add";
    const std::string fiveCoins = R"({"VirtualCurrency":"BC","Amount":5})";
    Value tooManyKeys;
    // Counts up to and including 100, which makes 101 keys, too many for one update.
    for (int key = 0; key <= 100; ++key) tooManyKeys.set(std::to_string(key), "x");

    struct Case {
        int status;
        std::string method, url, authorization, body;
    };
    // Most bodies spoil a single thing in a request that would pass. The amount 4294967301 is 2^32
    // + 5 and would become a valid 5 if cut to 32 bits. Bodies that pair a good entry with a bad
    // one show, through the login at the end, that the good one is not written either.
    for (const auto& [status, method, url, authorization, body] : std::initializer_list<Case>{
             {401, "POST", add, "", fiveCoins},
             {401, "POST", add, "Bearer " + ada.id, fiveCoins},
             {404, "GET", add, bearer, ""},
             {404, "GET", "/graph/picture", "", ""},
             {400, "GET", "/app_support.php?from=a&subject=b&body=%E", "", ""},
             {400, "GET", "/app_support.php?from=a&subject=b", "", ""},
             {400, "POST", add, bearer, ""},
             {400, "POST", add, bearer, "[]"},
             {400, "POST", add, bearer, std::string(50'000, '[') + std::string(50'000, ']')},
             {400, "POST", add, bearer, R"({"VirtualCurrency":"BC","Amount":"5"})"},
             {400, "POST", add, bearer, R"({"VirtualCurrency":"BC","Amount":4294967301})"},
             {400, "POST", add, bearer, R"({"VirtualCurrency":"BC","Amount":5,"Key":7})"},
             {400, "POST", add, bearer, R"({"VirtualCurrency":"XX","Amount":5})"},
             {400, "POST", "/backend/user-data", bearer, R"({"Data":{"A":"good","B":5}})"},
             {400, "POST", "/backend/user-data", bearer, R"({"Data":{"A":null}})"},
             {400, "POST", "/backend/user-data", bearer, wire::toJson(Value::Object{{"Data", tooManyKeys}})},
             {400, "POST", "/backend/statistics", bearer, R"({"Statistics":{"A":1,"B":1.5}})"},
             {400, "POST", "/backend/login", "", R"({"Kind":"AndroidDevice","Identity":"","CreateAccount":true})"},
             {400, "POST", "/backend/login", "", R"({"Kind":"AndroidDevice","Identity":"unknown"})"},
         }) {
        // Sent raw, as the typed clients offer no way to write such requests.
        const wire::HttpResponse response = ada.send({method, url, authorization, "application/json", body});
        EXPECT_EQ(response.status, status) << url << ' ' << body.substr(0, 80) << ": " << response.body;
    }
    // Valid JSON that is too long only through its trailing spaces. Any failure will do here, so
    // no status is compared.
    EXPECT_FALSE(ada.send({"POST", add, bearer, "", fiveCoins + std::string(wire::maxHttpBodyBytes, ' ')}).ok());

    const LoginResult after = ada.logIn();
    EXPECT_EQ(after.coins, 5000);
    EXPECT_EQ(after.userData, TextMap{});
    EXPECT_THAT(after.statistics, IsEmpty());
}

// Names each run after its carrier, so a failure tells which one broke the promise.
INSTANTIATE_TEST_SUITE_P(Over, WebContract, ::testing::Values(Carrier::InProcess, Carrier::Socket, Carrier::Tls),
                         [](const auto& info) { return nameOf(info.param); });

TEST(CurlHttp, ReachesOnlyTheWebAndOnlyAServerThatProvesWhoItIs) {
    Rig rig({.carrier = Carrier::Tls});
    const auto download = [&](const std::string& url, const std::string& caFile) {
        WebUser user("device", "", std::make_unique<CurlHttp>(CurlHttp::Options{caFile}),
                     [&](const std::function<bool()>& isDone) { rig.runUntil(isDone); });
        return user.call(&CloudClient::download, url).error;
    };
    // The last colon is the one before the port, where the first belongs to the scheme. This
    // leaves the port and path, to be joined to different hosts.
    const std::string portAndPath = rig.url().substr(rig.url().rfind(':')) + "/healthz";
    // An empty error means success. The next two calls reach the same server, but once without its
    // authority and once under a name that its certificate does not prove.
    EXPECT_EQ(download("https://127.0.0.1" + portAndPath, rig.caFile()), "");
    EXPECT_EQ(download("https://127.0.0.1" + portAndPath, ""), "ConnectionError");
    EXPECT_EQ(download("https://localhost" + portAndPath, rig.caFile()), "ConnectionError");
    // The file exists, so it is the scheme that is refused.
    EXPECT_EQ(download("file://" + rig.caFile(), ""), "ConnectionError");
    EXPECT_EQ(download("", ""), "ConnectionError");
}

TEST(CurlHttp, AWriteMadeJustBeforeQuittingStillArrives) {
    Rig rig({.carrier = Carrier::Socket});
    const auto wait = [&](const std::function<bool()>& isDone) { rig.runUntil(isDone); };
    {
        WebUser quitter("device", rig.url(), rig.makeHttp(), wait);
        quitter.logIn();
        // Nobody listens for the answer or waits for it, and the user with its Http is destroyed
        // at the end of the block. The request has to get out all the same.
        quitter.backend.addCoins(500, "", {});
    }
    EXPECT_EQ(WebUser("device", rig.url(), rig.makeHttp(), wait).logIn().coins, 5500);
}

}  // namespace
}  // namespace vantorra::test
