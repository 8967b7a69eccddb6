#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/device/Http.h"
#include "platform/services/ChatClient.h"
#include "platform/services/RoomClient.h"
#include "server/Core.h"
#include "server/WebServices.h"
#include "server/net/LinkLimits.h"

namespace vantorra::test {

enum class Carrier { InProcess, Socket, Tls };

std::string nameOf(Carrier carrier);

struct RigOptions {
    Carrier carrier = Carrier::InProcess;
    int maxUsers = 100;
    std::chrono::milliseconds signInLimit = server::CoreOptions{}.signInLimit;
    int strangersPerAddress = server::CoreOptions{}.strangersPerAddress;
    server::LinkLimits limits;
    server::WebOptions web{.passwordCost = 1};
};

struct Account {
    std::string id;
    std::string ticket;
};

/// A device's room and chat clients, and a diary of what they report.
class Guest final : private RoomListener {
public:
    Guest(std::unique_ptr<Link> roomLink, std::unique_ptr<Link> chatLink);

    void update(RoomClient::Duration elapsed);

    Log log;
    std::unique_ptr<Link> roomLink;
    std::unique_ptr<Link> chatLink;
    RoomClient rooms{*roomLink, log};
    ChatClient chat{*chatLink, log};
    /// Such as "joined", "playerLeft 2", and for the RPC "move": `move [7] from 1`.
    std::vector<std::string> diary;
    std::vector<wire::RoomListing> listings;
    /// A frozen device neither reads nor writes.
    bool isFrozen = false;

private:
    void note(std::string_view event, int actor);
    void note(std::string_view event, wire::Refusal refusal);

    void onConnectedToMaster() override { diary.emplace_back("master"); }
    void onDisconnected() override { diary.emplace_back("disconnected"); }
    void onConnectionFailed() override { diary.emplace_back("connectionFailed"); }
    void onUserLimitReached() override { diary.emplace_back("userLimit"); }
    void onSignInRefused() override { diary.emplace_back("signInRefused"); }
    void onCreatedRoom() override { diary.emplace_back("created"); }
    void onJoinedRoom() override { diary.emplace_back("joined"); }
    void onLeftRoom() override { diary.emplace_back("left"); }
    void onCreateRoomFailed(wire::Refusal refusal) override { note("createFailed", refusal); }
    void onJoinRoomFailed(wire::Refusal refusal) override { note("joinFailed", refusal); }
    void onRandomJoinFailed(wire::Refusal refusal) override { note("randomFailed", refusal); }
    void onRoomList(const std::vector<wire::RoomListing>& rooms) override;
    void onPlayerJoined(const wire::Player& player) override { note("playerJoined", player.actor); }
    void onPlayerLeft(const wire::Player& player) override { note("playerLeft", player.actor); }
    void onMasterSwitched(const wire::Player& player) override { note("masterSwitched", player.actor); }
    void onInstantiated(const std::string& name, const RpcSender& sender) override { note(name, sender.actor); }
};

/// The real server, and guests who reach it by one of the three carriers. In process, time is simulated.
class Rig {
public:
    class Backstage;

    explicit Rig(const RigOptions& options);
    ~Rig();

    /// Empty in process.
    std::string url() const;
    /// The authority that vouches for a TLS server.
    std::string caFile() const;

    /// For its owner to poll.
    std::unique_ptr<Http> makeHttp();
    wire::HttpResponse ask(wire::HttpRequest request);
    Account newAccount();
    /// Connected to nothing yet.
    Guest& addGuest();
    /// On the master server, with an empty diary.
    Guest& signIn(const Account& account, const std::string& version = "1");
    Guest& signIn() { return signIn(newAccount()); }
    /// A room "table" with a new account in each of its places, in the order of their actors; diaries are empty.
    std::vector<Guest*> fullTable(int size);

    /// Throws when it never comes true.
    void runUntil(const std::function<bool()>& isDone);
    /// Waits for that many entries, and takes the whole diary.
    std::vector<std::string> hear(Guest& guest, std::size_t count = 1);

private:
    std::unique_ptr<Backstage> backstage_;
    std::vector<std::unique_ptr<Guest>> guests_;
    int accounts_ = 0;
};

/// Writes cert.pem and key.pem, self-signed for 127.0.0.1, into the folder.
void makeCertificate(const std::string& folder);

/// A device login, with a URL from the path on.
wire::HttpRequest loginRequest(const std::string& device);

}  // namespace vantorra::test
