/*
 * Drives a whole embedded server as outsiders would, by web requests and chat links, and checks
 * what it refuses, hides or throws away. The fixture keeps the server's data in a temporary folder
 * and moves time by hand, so waits and allowances can be tested without sleeping. Requests from
 * different address names stand for different callers. Some tests also write straight into the
 * server's database through a second connection. The last test does without the fixture and uses a
 * host that holds jobs back, to see the order in which work is done.
 */
#include <gmock/gmock.h>

#include "app/EmbeddedServer.h"
#include "server/BackOffice.h"
#include "server/Host.h"
#include "server/WebServices.h"
#include "server/cloud/Archive.h"
#include "server/store/Schema.h"
#include "support/TempFolder.h"
#include "wire/Backend.h"
#include "wire/Json.h"
#include "wire/Protocol.h"

namespace vantorra {
namespace {

using namespace std::chrono_literals;
using wire::Value;

/// What a stranger can do with no more than the documented calls, each from an address of his choosing.
class StrangersTest : public ::testing::Test {
protected:
    // A cost of 1 keeps password hashing quick. Without an argument the server runs with its
    // default throttle, whose freeFailures the first test reads.
    explicit StrangersTest(server::ThrottleOptions throttle = {}) {
        const server::WebOptions web{.dataFolder = folder / "data", .passwordCost = 1, .throttle = throttle};
        server.emplace(clock, Log(), EmbeddedServer::Options{.core = {.web = web}, .seed = 1});
        http = server->makeHttp();
    }

    // Turns the asynchronous call into a plain one by running frames until the answer comes. It
    // takes ten frames of 1 ms at most, so a request hardly moves the clock against waits that are
    // counted in seconds.
    wire::HttpResponse ask(wire::HttpRequest request) {
        std::optional<wire::HttpResponse> answer;
        http->send(std::move(request), [&](wire::HttpResponse response) { answer = std::move(response); });
        for (int frame = 0; !answer && frame < 10; ++frame) {
            server->update(1ms);
            http->poll();
        }
        if (!answer) throw std::runtime_error("no answer came");
        return *answer;
    }

    // An empty ticket sends no authorization at all. A body that is not JSON comes back as null,
    // so looking up its fields does not throw away the test.
    Value post(std::string_view path, const Value& body, const std::string& address, const std::string& ticket = "") {
        const wire::HttpResponse answer =
            ask({.method = "POST",
                 .url = std::string(path),
                 .authorization = ticket.empty() ? "" : std::string(wire::bearerPrefix) + ticket,
                 .body = wire::toJson(body),
                 .peerAddress = address});
        Value parsed = wire::parseJson(answer.body).value_or(nullptr);
        // Of all statuses only this one is copied into the result, where a test can read it beside
        // the error.
        if (answer.status == wire::status::tooManyRequests) parsed.set("status", answer.status);
        return parsed;
    }

    /// The error's name; empty on success.
    std::string signIn(const std::string& email, const std::string& password, const std::string& address,
                       const std::string& name = "") {
        return post(wire::path::signIn,
                    Value::Object{{"Provider", "Facebook"}, {"Email", email}, {"Password", password}, {"Name", name}},
                    address)["error"]
            .text();
    }

    struct Player {
        std::string id;
        std::string ticket;
    };

    // Creates the account at the first login of a device. A later login with the same device name
    // finds the same account again.
    Player logIn(const std::string& device, const std::string& address = "home") {
        const Value answer =
            post(wire::path::login,
                 Value::Object{{"Kind", "AndroidDevice"}, {"Identity", device}, {"CreateAccount", true}}, address);
        return {answer["PlayFabId"].text(), answer["SessionTicket"].text()};
    }

    std::string sendMail(const std::string& subject, const std::string& address) {
        const wire::HttpResponse answer =
            ask({.url = std::string(wire::path::support) + "?" +
                        wire::formatQuery({{"from", "a@b.de"}, {"subject", subject}, {"body", "Hello"}}),
                 .peerAddress = address});
        return wire::parseJson(answer.body).value_or(nullptr)["error"].text();
    }

    // Goes in steps of 250 ms so that the server gets several updates on the way: one second is
    // four of them. A time between steps is rounded up, so 300 ms become 500.
    void letTimePass(std::chrono::milliseconds time) {
        for (auto passed = 0ms; passed < time; passed += 250ms) server->update(250ms);
    }

    server::BackOffice& office() { return server->web().backOffice(); }

    // The order matters: members are destroyed from the last to the first, so the server goes
    // while its clock and its data folder still exist.
    TempFolder folder;
    ManualClock clock{std::chrono::sys_days(std::chrono::year(2026) / 3 / 4)};
    std::optional<EmbeddedServer> server;
    std::unique_ptr<Http> http;
};

TEST_F(StrangersTest, WrongPasswordsMakeAStrangerWaitButNeverTheOwnerAtHome) {
    // This first sign-in carries a name and makes the account. It also makes "home" an address
    // from which Ada has got in, which decides the case further down.
    ASSERT_EQ(signIn("ada@b.de", "secret1", "home", "Ada"), "");
    const int freeFailures = server::ThrottleOptions{}.freeFailures;
    // One guess more than the free ones is still answered as a wrong password. It is this last one
    // that starts the wait.
    for (int guess = 0; guess <= freeFailures; ++guess)
        EXPECT_EQ(signIn("ada@b.de", fmt::format("guess{}", guess), "stranger"), "WrongPassword") << guess;

    // The next guess is not even hashed, from the stranger's address or for Ada's account from another.
    const Value held =
        post(wire::path::signIn,
             Value::Object{{"Provider", "Facebook"}, {"Email", "ADA@b.de"}, {"Password", "secret1"}}, "stranger");
    // The password was right this time. The refusal comes before any check of it, so a held caller
    // learns nothing from the answer.
    EXPECT_EQ(held["error"], "TooManyRequests");
    EXPECT_EQ(held["status"], wire::status::tooManyRequests);
    // The account is held as well as the address: a new address does not help, and only where Ada
    // signed in before does she get through.
    EXPECT_EQ(signIn("ada@b.de", "secret1", "elsewhere"), "TooManyRequests");
    EXPECT_EQ(signIn("ada@b.de", "secret1", "home"), "");

    // One second is the first wait. After it a single guess is checked again, and as it fails the
    // next wait is two seconds. Ada's success at home has not cleared the count, or this failure
    // would have been free.
    letTimePass(1s);
    EXPECT_EQ(signIn("ada@b.de", "guess-again", "stranger"), "WrongPassword");
    letTimePass(1s);
    EXPECT_EQ(signIn("ada@b.de", "guess-again", "stranger"), "TooManyRequests");  // the wait has doubled
    // Two seconds have now passed since the last checked guess. The refused try in between did not
    // start the wait anew, and the account is open to other addresses again.
    letTimePass(1s);
    EXPECT_EQ(signIn("ada@b.de", "secret1", "elsewhere"), "");
}

TEST_F(StrangersTest, AnUnknownAddressIsAnsweredAsAWrongPassword) {
    ASSERT_EQ(signIn("ada@b.de", "secret1", "home", "Ada"), "");
    // Uses ask and not post, because the status and the exact text of the body are what is
    // compared.
    const auto answer = [&](const std::string& email, const std::string& password) {
        return ask(
            {.method = "POST",
             .url = std::string(wire::path::signIn),
             .body = wire::toJson(Value::Object{{"Provider", "Apple"}, {"Email", email}, {"Password", password}}),
             .peerAddress = "stranger"});
    };
    // A password of one letter is tried as well: were its length checked only for addresses
    // without an account, the different answer would tell which addresses have one.
    for (const std::string password : {"x", "long enough"}) {
        const wire::HttpResponse known = answer("ada@b.de", password);
        const wire::HttpResponse unknown = answer("eve@b.de", password);
        EXPECT_EQ(std::tie(unknown.status, unknown.body), std::tie(known.status, known.body)) << password;
    }
}

class TightStrangersTest : public StrangersTest {
protected:
    // Two of each errand pass at once and the third is refused. The many free failures keep the
    // wait for wrong passwords out of these tests.
    TightStrangersTest()
        : StrangersTest({.signIns = {2, 60}, .newAccounts = {2, 60}, .supportMails = {2, 60}, .freeFailures = 100}) {}
};

TEST_F(TightStrangersTest, EachAddressMakesAccountsSignsInAndMailsWithinItsAllowance) {
    // Counts up with every try, so each login asks for a new account. Device 1 and 2 come from the
    // busy address, 3 is refused there and 4 is made from the quiet one.
    int device = 0;
    const std::vector<std::pair<const char*, std::function<std::string(const std::string&)>>> errands{
        {"sign-in", [&](const std::string& address) { return signIn("ada@b.de", "secret1", address, "Ada"); }},
        {"new account",
         [&](const std::string& address) {
             return post(wire::path::login,
                         Value::Object{{"Kind", "AndroidDevice"},
                                       {"Identity", fmt::format("device{}", ++device)},
                                       {"CreateAccount", true}},
                         address)["error"]
                 .text();
         }},
        {"support mail", [&](const std::string& address) { return sendMail("Help", address); }},
    };
    for (const auto& [errand, run] : errands) {
        // Each errand returns the name of its error, so the two joined together are empty only if
        // both went well.
        EXPECT_EQ(run("busy") + run("busy"), "") << errand;
        EXPECT_EQ(run("busy"), "TooManyRequests") << errand;
        EXPECT_EQ(run("quiet"), "") << errand;
    }
    // A minute is enough for at least one more errand of each kind.
    letTimePass(1min);
    for (const auto& [errand, run] : errands) EXPECT_EQ(run("busy"), "") << errand;

    // An account that exists still logs in from an address that may make no more.
    const Player ada = logIn("device1", "busy");
    EXPECT_FALSE(ada.ticket.empty());
}

TEST_F(StrangersTest, DisplayNamesAreTrimmedAndMustDrawWithoutHidingOrTurningText) {
    const Player ada = logIn("ada");
    // The second text is the name as stored, or empty where it must be refused. Much depends on
    // the place: a wide space is trimmed at the end but refused inside, one accent on a letter
    // passes but three do not, and joiners and variation selectors pass within emoji but not after
    // letters.
    for (const auto& [name, shown] : std::initializer_list<std::pair<const char*, const char*>>{
             {"  Ada King \u3000", "Ada King"},
             {"Ada\u200BKing", ""},   // zero width
             {"\u202Egnik adA", ""},  // right-to-left override
             {"Ada\u2066King", ""},   // isolate
             {"Ada\x7F"
              "King",
              ""},                   // control
             {"Ada\u00ADKing", ""},  // soft hyphen draws nothing
             {" \u2003 ", ""},
             // Letters and symbols to the tables that draw nothing, and separators.
             {"\u2800\u2800\u2800", ""},
             {"\uFFA0\uFFA0\uFFA0", ""},
             {"Ada\u17B4", ""},
             {"\u17B5\u17B5\u17B5", ""},
             {"Ada\u2028King", ""},
             {"Ada\u206AKing", ""},
             {"Ada\u206F", ""},
             {"Ada\U0001D173King", ""},
             {"Ada\uFE0FKing", ""},  // a variation selector on a letter
             {"Ada\u200D", ""},      // a joiner with nothing to join
             {"Ada\u3000King", ""},
             {"Za\u0301\u0301\u0301lgo", ""},
             {"Zalgo\u0336\u0336\u0336\u0336\u0336\u0336\u0336\u0336\u0336\u0336\u0336\u0336\u0336\u0336\u0336"
              "\u0336\u0336\u0336\u0336\u0336",
              ""},
             // What players choose in the four languages, and emoji.
             {"Çağrı Öztürk", "Çağrı Öztürk"},
             {"İlkay Işık", "İlkay Işık"},
             {"Jürgen Groß", "Jürgen Groß"},
             {"Hélène Lefèvre", "Hélène Lefèvre"},
             {"Rene\u0301e", "Rene\u0301e"},
             {"Ada 👩🏽‍💻", "Ada 👩🏽‍💻"},
             {"❤️ Zoë 🏳️‍🌈", "❤️ Zoë 🏳️‍🌈"},
             {"Ali 1️⃣ 🇹🇷", "Ali 1️⃣ 🇹🇷"},
             {"Misafir_12345", "Misafir_12345"},
         }) {
        const Value answer = post(wire::path::displayName, Value::Object{{"DisplayName", name}}, "home", ada.ticket);
        EXPECT_EQ(answer["DisplayName"].text(), shown) << name;
        // An empty second text begins with its terminating zero, so *shown is false and the error
        // is expected.
        EXPECT_EQ(answer["error"].text(), *shown ? "" : "InvalidParams") << name;
    }
    // A name given at sign-in is held to the same rule. The direction mark at its end is not
    // trimmed like a space but makes the name unfit.
    EXPECT_EQ(signIn("ada@b.de", "secret1", "home", "Ada\u200F"), "InvalidParams");
}

/// A chat link, spoken to in its own JSON.
class ChatLink {
public:
    // Says hello with the ticket as soon as the link is opened. The server deals with it at its
    // next update, so tests run a frame before they count on the link.
    ChatLink(EmbeddedServer& server, const std::string& ticket) : link_(server.makeLink()) {
        link_->open();
        send(Value::Object{{"op", wire::op::hello},
                           {"protocol", wire::protocolVersion},
                           {"service", wire::chatService},
                           {"ticket", ticket}});
    }

    void send(const Value& message) { link_->send(wire::toJson(message)); }

    /// What came since the last look: the texts of the private messages, what was published, and "closed".
    std::vector<std::string> heard() {
        std::vector<std::string> heard;
        while (const auto event = link_->poll()) {
            if (event->kind == Link::Event::Kind::Closed) heard.emplace_back("closed");
            const Value message = wire::parseJson(event->text).value_or(nullptr);
            if (message["op"] == wire::op::tell) heard.push_back(message["text"].text());
            // Published messages are kept as JSON, so a text appears with its quotes, while a
            // private message appears without them.
            if (message["op"] == wire::op::publish) heard.push_back(wire::toJson(message["message"]));
        }
        return heard;
    }

private:
    std::unique_ptr<Link> link_;
};

TEST_F(StrangersTest, OneWhoIsBlockedReachesNeitherTheChatNorThePushesOfWhoBlockedHimAndHisInvitationIsRefused) {
    const Player ada = logIn("ada");
    const Player bob = logIn("bob");
    // Each adds the other, so that they are friends on both sides before Ada blocks Bob.
    for (const auto& [who, other] : {std::pair{ada, bob}, {bob, ada}})
        post(wire::path::addFriend, Value::Object{{"FriendPlayFabId", other.id}}, "home", who.ticket);
    // Ada's phone is registered, so a push that was let through would have a place to wait and be
    // found below.
    post(wire::path::registerPush, Value::Object{{"DeviceToken", "ada-phone"}}, "home", ada.ticket);
    post(wire::path::friendTags, Value::Object{{"FriendPlayFabId", bob.id}, {"Tags", Value::Array{"Block"}}}, "home",
         ada.ticket);

    ChatLink adaChat(*server, ada.ticket);
    ChatLink bobChat(*server, bob.ticket);
    ChatLink bobTablet(*server, bob.ticket);
    server->update(1ms);
    bobChat.send(Value::Object{{"op", wire::op::tell}, {"to", ada.id}, {"text", "GameInvitation/room/Bob/1/Esli"}});
    bobChat.send(Value::Object{{"op", wire::op::tell}, {"to", ada.id}, {"text", "Hello"}});
    server->update(1ms);
    EXPECT_THAT(adaChat.heard(), ::testing::IsEmpty());
    EXPECT_THAT(bobChat.heard(), ::testing::ElementsAre("GameReject")) << "as her game would answer it unseen";
    // Bob's other device gets a copy of what he sends as well as the answer, in that order. Only
    // the invitation is refused; his greeting vanishes without a word, so nothing tells him that
    // he is blocked.
    EXPECT_THAT(bobTablet.heard(), ::testing::ElementsAre("GameInvitation/room/Bob/1/Esli", "GameReject", "Hello"));

    for (ChatLink* link : {&adaChat, &bobChat, &bobTablet})
        link->send(Value::Object{{"op", wire::op::subscribe}, {"channel", "lobby"}});
    bobChat.send(Value::Object{{"op", wire::op::publish}, {"channel", "lobby"}, {"message", "from bob"}});
    adaChat.send(Value::Object{{"op", wire::op::publish}, {"channel", "lobby"}, {"message", "from ada"}});
    server->update(1ms);
    // The block works in one direction: Ada is spared what Bob publishes, but Bob still hears her.
    EXPECT_THAT(adaChat.heard(), ::testing::ElementsAre("\"from ada\""));
    for (ChatLink* link : {&bobChat, &bobTablet})
        EXPECT_THAT(link->heard(), ::testing::ElementsAre("\"from bob\"", "\"from ada\""));

    // Sends a push through the cloud function that the game calls, under Bob's ticket.
    const auto pushFromBob = [&](const std::string& text) {
        return post(
            wire::path::cloudFunction,
            Value::Object{{"FunctionName", "SendPushToFriend"},
                          {"FunctionParameter", Value::Object{{"TargetId", ada.id}, {"FunctionMessage", text}}}},
            "home", bob.ticket);
    };
    EXPECT_EQ(pushFromBob("Come and play")["FunctionResult"]["returnLogValue"][0], "devices/1");  // as if sent
    EXPECT_EQ(pushFromBob("GameInvitation/room/Bob/1/Esli")["FunctionResult"]["returnLogValue"][0], "devices/1");
    server->update(1ms);
    // Nothing waits for the phone, although both calls reported a device reached.
    EXPECT_EQ(post(wire::path::pushes, Value::Object{{"DeviceId", "ada-phone"}}, "home")["Messages"].items().size(), 0);
    EXPECT_THAT(adaChat.heard(), ::testing::IsEmpty());
    // Two pushes but one refusal: the plain text gets none, as in the chat.
    for (ChatLink* link : {&bobChat, &bobTablet})
        EXPECT_THAT(link->heard(), ::testing::ElementsAre("GameReject")) << "a pushed invitation is refused alike";
}

TEST_F(StrangersTest, APrivateMessageThatNamesItsSenderNamesHimFitly) {
    const Player ada = logIn("ada");
    const Player bob = logIn("bob");
    ChatLink adaChat(*server, ada.ticket);
    ChatLink bobChat(*server, bob.ticket);
    server->update(1ms);
    // Eight messages are sent and four arrive. Those dropped carry a sender's name that draws
    // nothing or holds a separator; the place of the name differs with the kind of message. An
    // empty name passes, and so does the blank in GIFTCHIP, which is not checked as a name.
    for (const std::string& text : std::vector<std::string>{
             "FriendRequest/\u2800\u2800\u2800/" + ada.id, "FriendRequestAccept/" + ada.id + "/Ada\u2028",
             "FriendRequestReject/\uFFA0", "GameInvitation/ada_12345/\u3164/54/Esli", "FriendRequest/Ayşe 🎉/" + ada.id,
             "FriendRequestAccept/" + ada.id + "/", "GameInvitation/ada_12345/Ayşe/54/Esli", "GIFTCHIP/\u2800/1"})
        adaChat.send(Value::Object{{"op", wire::op::tell}, {"to", bob.id}, {"text", text}});
    server->update(1ms);
    EXPECT_THAT(bobChat.heard(),
                ::testing::ElementsAre("FriendRequest/Ayşe 🎉/" + ada.id, "FriendRequestAccept/" + ada.id + "/",
                                       "GameInvitation/ada_12345/Ayşe/54/Esli", "GIFTCHIP/\u2800/1"));
}

TEST_F(StrangersTest, ABanWrittenIntoTheDatabaseClosesTheLinksWithinSeconds) {
    const Player ada = logIn("ada");
    ChatLink chat(*server, ada.ticket);
    server->update(1ms);
    // A second connection to the same database, as an operator would use beside the running
    // server. The server is not told of the change and has to find it by looking.
    server::Database shell = server::openDatabase(folder / "data");
    shell.execute("UPDATE accounts SET banned = 1 WHERE id = ?", {ada.id});

    // One look interval and a second to spare, so at least one look falls after the ban.
    letTimePass(server::WebServices::operatorLookInterval + 1s);
    EXPECT_THAT(chat.heard(), ::testing::Contains("closed"));
}

TEST_F(StrangersTest, AFloodOfHandInsPushesOutOnlyItsOwnOldest) {
    const Player ada = logIn("ada");
    const Player mallory = logIn("mallory", "far");
    const auto upload = [&](const Player& player, const std::string& name) {
        return post(wire::path::storage, Value::Object{{"Reference", "gs://bucket/" + name}, {"Content", "{}"}}, "home",
                    player.ticket)["error"]
            .text();
    };
    const auto event = [&](const Player& player, const std::string& name) {
        post(wire::path::playerEvent, Value::Object{{"EventName", name}}, "home", player.ticket);
    };
    // Ada's records go in before all others. If the server simply dropped whatever came first,
    // hers would be the first to go.
    ASSERT_EQ(upload(ada, "ada-deal") + sendMail("ada-mail", "home"), "");
    event(ada, "ada-event");
    post("/cloud/analytics", Value::Object{{"Name", "ada-analytics"}}, "home");

    // Mallory has handed in as much as he may, and of deal records and mails as much as once filled the whole server.
    server::Database shell = server::openDatabase(folder / "data");
    // Written straight into the tables, since a hundred thousand requests would take long. The
    // query counts from 1 to 100000 and makes a row of each number, owned by Mallory's account.
    shell.execute(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000)"
        " INSERT INTO objects (name, account_id, time, content) SELECT 'flood' || i, ?1, 0, '{}' FROM n",
        {mallory.id});
    // Mails belong to an address and not to an account, so these carry the one from which Mallory
    // writes below.
    shell.execute(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000)"
        " INSERT INTO mails (time, sender, subject, body, address) SELECT 0, 'm@b.de', 'flood', '', 'far' FROM n",
        {});
    shell.execute(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000)"
        " INSERT INTO events (time, channel, account_id, name, body, address)"
        " SELECT 0, 'player', ?1, 'flood', 'null', '' FROM n",
        {mallory.id});
    // Analytics come without a ticket: the account stays empty and the address tells the owners
    // apart.
    shell.execute(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000)"
        " INSERT INTO events (time, channel, account_id, name, body, address)"
        " SELECT 0, 'analytics', '', 'flood', 'null', 'far' FROM n",
        {});
    // Filling the tables by hand has not called the server's own clearing. One more of each kind
    // through the server does, and the hand-in itself must still succeed.
    ASSERT_EQ(upload(mallory, "one-more") + sendMail("one-more", "far"), "");
    event(mallory, "one-more");
    post("/cloud/analytics", Value::Object{{"Name", "one-more"}}, "far");

    EXPECT_EQ(office().storedObjects().count("ada-deal"), 1);
    // Ada's mail is still at the front, so nothing before or of hers was cleared.
    EXPECT_EQ(office().mails().front().subject, "ada-mail");
    EXPECT_EQ(office().events(server::EventChannel::Player).front().name, "ada-event");
    EXPECT_EQ(office().events(server::EventChannel::Analytics).front().name, "ada-analytics");
    // Mallory is left with his full allowance, and the one over is Ada's. A single hand-in has cut
    // the whole surplus, not just one row. The counts below come about in the same way.
    EXPECT_EQ(shell.value("SELECT count(*) FROM objects").asInt(), server::Archive::maxObjectsPerAccount + 1);
    EXPECT_EQ(shell.value("SELECT count(*) FROM mails").asInt(), server::Archive::maxMailsPerAddress + 1);
    EXPECT_EQ(shell.value("SELECT count(*) FROM events WHERE channel = 'player'").asInt(),
              server::Archive::maxEventsPerOwner + 1);
}

/// Does the disk's work at once, and holds back what is to run aside until it is let go.
class HeldHost final : public server::Host {
public:
    std::chrono::milliseconds uptime() const override { return {}; }
    std::chrono::system_clock::time_point now() const override { return std::chrono::sys_days(2026y / 3 / 4); }
    // Counts upwards, through all calls: the first bytes are 1, 2, 3. Results are the same in
    // every run, yet one draw differs from the next until the byte wraps round.
    void fillRandom(std::span<std::uint8_t> bytes) override {
        for (std::uint8_t& byte : bytes) byte = ++noise_;
    }
    void runOnDisk(Job job) override { job(); }
    void runAside(Job job) override { aside.push_back(std::move(job)); }
    void post(Job job) override { posted_.push_back(std::move(job)); }
    void log(server::LogLevel, std::string_view) override {}

    void runPosted() {
        // The queue is taken out before it is run. A job that posts another puts it into the new
        // queue, for the next call, and does not disturb the loop.
        for (const Job& job : std::exchange(posted_, {})) job();
    }

    std::vector<Job> aside;

private:
    std::uint8_t noise_ = 0;
    std::vector<Job> posted_;
};

TEST(Hashing, APasswordIsHashedAsideWhileCoinsAreBooked) {
    HeldHost host;
    // Declared after the host it works with, and so destroyed before it.
    server::WebServices web(host, {.passwordCost = 1});
    const auto send = [&](std::string_view path, const Value& body, std::optional<wire::HttpResponse>& answer,
                          const std::string& ticket = "") {
        web.handle({.method = "POST",
                    .url = std::string(path),
                    .authorization = ticket.empty() ? "" : std::string(wire::bearerPrefix) + ticket,
                    .body = wire::toJson(body)},
                   [&answer](wire::HttpResponse response) { answer = std::move(response); });
        // Runs what the request has posted, but nothing held aside. An answer that needs such a
        // job therefore stays empty after this.
        host.runPosted();
    };
    std::optional<wire::HttpResponse> login;
    send(wire::path::login, Value::Object{{"Kind", "AndroidDevice"}, {"Identity", "ada"}, {"CreateAccount", true}},
         login);
    const std::string ticket = wire::parseJson(login.value().body).value()["SessionTicket"].text();

    std::optional<wire::HttpResponse> signIn;
    send(wire::path::signIn,
         Value::Object{{"Provider", "Facebook"}, {"Email", "ada@b.de"}, {"Password", "secret1"}, {"Name", "Ada"}},
         signIn);
    std::optional<wire::HttpResponse> coins;
    send(wire::path::addCurrency, Value::Object{{"VirtualCurrency", "BC"}, {"Amount", 1}}, coins, ticket);
    // The sign-in came first and is still waiting for its hash, while the coins that were asked
    // for later are already booked.
    EXPECT_FALSE(signIn.has_value());
    // One coin on top of the 5000 with which the new account starts.
    EXPECT_EQ(wire::parseJson(coins.value().body).value()["Balance"], 5001);

    ASSERT_EQ(host.aside.size(), 1);
    // Takes the held job out and runs it to its end. Its result is only posted back, so the answer
    // needs the call below as well.
    std::exchange(host.aside, {}).front()();
    host.runPosted();
    EXPECT_THAT(signIn.value().body, ::testing::HasSubstr("access_token"));
}

}  // namespace
}  // namespace vantorra
