/*
 * Starts a server for a test and moves it and its guests forward together. What differs between
 * the carriers sits behind `Backstage`, which makes links and HTTP clients and lets time pass. All
 * waiting goes through `runUntil`: it steps the backstage, polls the rig's HTTP client and updates
 * each guest until a condition holds. Guests write what their clients report into a diary as text,
 * and `hear` waits for entries there and takes them.
 */
#include "server/Rig.h"

#include <array>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>

#include "app/EmbeddedServer.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/WebSocketClient.h"
#include "server/net/Server.h"
#include "support/TempFolder.h"
#include "wire/Backend.h"

namespace vantorra::test {

using namespace std::chrono_literals;
using Duration = RoomClient::Duration;

// The names must stay in the order of the enum; a value beyond them throws.
std::string nameOf(Carrier carrier) {
    return std::array{"InProcess", "Socket", "Tls"}.at(static_cast<std::size_t>(carrier));
}

// The clients are built from `*roomLink` and `*chatLink` by initializers in the class, so the
// links must be declared before them. The callbacks keep `this`, so a guest must not move; the rig
// holds each by pointer.
Guest::Guest(std::unique_ptr<Link> roomLink, std::unique_ptr<Link> chatLink)
    : roomLink(std::move(roomLink)), chatLink(std::move(chatLink)) {
    rooms.addListener(*this);
    rooms.onRpc("move", [this](const wire::Value::Array& arguments, const RpcSender& sender) {
        note(fmt::format("move {} from", wire::toJson(arguments)), sender.actor);
    });
    chat.setHooks({
        .onConnected = [this] { diary.emplace_back("chatConnected"); },
        .onDisconnected = [this] { diary.emplace_back("chatDisconnected"); },
        .onPrivateMessage = [this](const auto& sender, const auto& text) { diary.push_back(sender + ": " + text); },
        .onChannelMessage =
            [this](const auto& channel, const auto& sender, const wire::Value& message) {
                diary.push_back(fmt::format("{} in {}: {}", sender, channel, wire::toJson(message)));
            },
    });
}

void Guest::update(Duration elapsed) {
    // Time that passes while frozen is dropped, not made up for after the thaw.
    if (isFrozen) return;
    rooms.update(elapsed);
    chat.update(elapsed);
}

void Guest::note(std::string_view event, int actor) {
    diary.push_back(fmt::format("{} {}", event, actor));
}

void Guest::note(std::string_view event, wire::Refusal refusal) {
    diary.push_back(fmt::format("{} {}", event, wire::nameOf(refusal)));
}

// Rooms a and b give the single entry "list a b", and no rooms give "list". The parameter hides
// the client of the same name.
void Guest::onRoomList(const std::vector<wire::RoomListing>& rooms) {
    listings = rooms;
    diary.emplace_back("list");
    for (const auto& room : rooms) diary.back() += " " + room.name;
}

// What a carrier has to provide. In process `url` and `caFile` stay empty; `http` is the rig's own
// client, which `runUntil` polls.
class Rig::Backstage {
public:
    virtual ~Backstage() = default;

    virtual std::unique_ptr<Link> makeLink() = 0;
    virtual std::unique_ptr<Http> makeHttp() = 0;
    /// Lets a little time pass, and says how much.
    virtual Duration step() = 0;

    std::string url;
    std::string caFile;
    std::unique_ptr<Http> http;
};

namespace {

// Shared by both kinds of backstage. `limits` is not part of it and takes effect over sockets
// alone.
server::CoreOptions coreOptions(const RigOptions& options) {
    return {.web = options.web,
            .maxUsers = options.maxUsers,
            .signInLimit = options.signInLimit,
            .strangersPerAddress = options.strangersPerAddress};
}

class InProcess final : public Rig::Backstage {
public:
    explicit InProcess(const RigOptions& options) : server_(clock_, Log(), {coreOptions(options), 1}) {
        http = server_.makeHttp();
    }
    // `http` belongs to the base class, which is destroyed after `server_`, so it has to be let go
    // here while the server still stands.
    ~InProcess() override { http.reset(); }

    std::unique_ptr<Link> makeLink() override { return server_.makeLink(); }
    std::unique_ptr<Http> makeHttp() override { return server_.makeHttp(); }

    // Time is counted, not waited for: a minute of patience is some 3000 steps of 20 ms, however
    // fast they run.
    Duration step() override {
        constexpr auto frame = 20ms;
        server_.update(frame);
        return frame;
    }

private:
    ManualClock clock_{std::chrono::sys_days(std::chrono::year(2026) / 3 / 4)};
    EmbeddedServer server_;
};

class OverSockets final : public Rig::Backstage {
public:
    explicit OverSockets(const RigOptions& options) {
        // More than one thread, so that every test over sockets also crosses between them.
        server::ServerOptions serving{
            .listen = "127.0.0.1:0", .core = coreOptions(options), .limits = options.limits, .threads = 3};
        if (options.carrier == Carrier::Tls) {
            makeCertificate(folder_.path());
            // The certificate is self-signed, so the file the server presents is also the
            // authority its clients trust.
            caFile = serving.certificateFile = folder_ / "cert.pem";
            serving.keyFile = folder_ / "key.pem";
        }
        server_.emplace(std::move(serving));
        thread_ = std::thread([this] { server_->run(); });
        url = server_->url();
        http = makeHttp();
        sockets_.emplace(caFile);
    }

    // The client's sockets go first, while the server still runs. Then `stop` lets `run` return so
    // that the thread can be joined; destroying a thread that is still joinable would end the
    // process.
    ~OverSockets() override {
        sockets_.reset();
        server_->stop();
        thread_.join();
    }

    std::unique_ptr<Link> makeLink() override { return sockets_->makeLink(url); }
    std::unique_ptr<Http> makeHttp() override { return std::make_unique<CurlHttp>(CurlHttp::Options{caFile}); }

    // Real time since the last step, including any the test spent between two waits. It is rounded
    // up, since steps shorter than one unit would otherwise count as nothing and neither the
    // guests' time nor the patience would advance.
    Duration step() override {
        sockets_->runFor(1ms);
        const auto now = std::chrono::steady_clock::now();
        return std::chrono::ceil<Duration>(now - std::exchange(lastStep_, now));
    }

private:
    TempFolder folder_;
    std::optional<server::Server> server_;
    std::thread thread_;
    std::optional<WebSocketClient> sockets_;
    std::chrono::steady_clock::time_point lastStep_ = std::chrono::steady_clock::now();
};

}  // namespace

Rig::Rig(const RigOptions& options) {
    if (options.carrier == Carrier::InProcess)
        backstage_ = std::make_unique<InProcess>(options);
    else
        backstage_ = std::make_unique<OverSockets>(options);
}

// Defined here because `Backstage` is complete only in this file. The guests are declared after
// the backstage, so they and their links are destroyed before it.
Rig::~Rig() = default;

std::string Rig::url() const {
    return backstage_->url;
}

std::string Rig::caFile() const {
    return backstage_->caFile;
}

std::unique_ptr<Http> Rig::makeHttp() {
    return backstage_->makeHttp();
}

// The request's URL starts at the path, and the rig's own is put in front. The guests are updated
// too while the answer is awaited.
wire::HttpResponse Rig::ask(wire::HttpRequest request) {
    std::optional<wire::HttpResponse> answer;
    request.url.insert(0, url());
    backstage_->http->send(std::move(request), [&](wire::HttpResponse response) { answer = std::move(response); });
    runUntil([&] { return answer.has_value(); });
    return *answer;
}

// The count gives each call a device of its own, "device-1", "device-2" and so on, and so a new
// account.
Account Rig::newAccount() {
    const wire::Value login = wire::parseJson(ask(loginRequest(fmt::format("device-{}", ++accounts_))).body).value();
    return {login["PlayFabId"].text(), login["SessionTicket"].text()};
}

Guest& Rig::addGuest() {
    return *guests_.emplace_back(std::make_unique<Guest>(backstage_->makeLink(), backstage_->makeLink()));
}

Guest& Rig::signIn(const Account& account, const std::string& version) {
    Guest& guest = addGuest();
    guest.rooms.signIn(account.id, account.ticket);
    guest.rooms.connect(version);
    // Waits for the first entry and drops the diary, whatever it says, so a refused sign-in ends
    // here as well.
    hear(guest);
    return guest;
}

std::vector<Guest*> Rig::fullTable(int size) {
    std::vector<Guest*> table;
    while (std::ssize(table) < size) {
        // The reference outlives the growth of `table`, which holds pointers to guests that the
        // rig owns.
        RoomClient& rooms = table.emplace_back(&signIn())->rooms;
        table.size() == 1 ? rooms.createRoom("table", {.maxPlayers = size}) : rooms.joinRoom("table");
        // Each guest is in the room before the next one signs in, which keeps actors in the order
        // of the table.
        runUntil([&] { return rooms.inRoom(); });
    }
    // A second pass, since the first guest still hears of those who sit down later. Clearing a
    // diary before its owner has seen everyone would let a late "playerJoined" slip in.
    for (Guest* guest : table) {
        runUntil([&] { return guest->rooms.room()->playerCount() == size; });
        guest->diary.clear();
    }
    return table;
}

// The condition is checked first, so one that already holds lets no time pass.
void Rig::runUntil(const std::function<bool()>& isDone) {
    constexpr auto patience = 60s;
    for (Duration waited{}; !isDone();) {
        if (waited > patience) throw std::runtime_error("waited in vain");
        const Duration elapsed = backstage_->step();
        waited += elapsed;
        backstage_->http->poll();
        for (const auto& guest : guests_) guest->update(elapsed);
    }
}

// May return more than `count` entries, as all that has gathered is taken; a count of 0 empties
// the diary without waiting.
std::vector<std::string> Rig::hear(Guest& guest, std::size_t count) {
    runUntil([&] { return guest.diary.size() >= count; });
    return std::exchange(guest.diary, {});
}

// The folder stands in single quotes in a shell command, so its path must not contain one. The key
// is left without a passphrase, which nobody could type in, and the address is named in the
// certificate because clients check it against the one they connect to.
void makeCertificate(const std::string& folder) {
    const std::string command = fmt::format(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -subj /CN=test "
        "-addext subjectAltName=IP:127.0.0.1 -keyout '{0}/key.pem' -out '{0}/cert.pem' 2>/dev/null",
        folder);
    if (std::system(command.c_str()) != 0) throw std::runtime_error("openssl made no certificate");
}

wire::HttpRequest loginRequest(const std::string& device) {
    return {.method = "POST",
            .url = std::string(wire::path::login),
            .body = wire::toJson(wire::Value::Object{
                {"Kind", wire::identity::androidDevice}, {"Identity", device}, {"CreateAccount", true}})};
}

}  // namespace vantorra::test
