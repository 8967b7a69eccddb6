#pragma once

#include <optional>
#include <vector>

#include "server/Session.h"
#include "server/rooms/RoomService.h"

namespace vantorra::server {

/// Judges and carries out one link's requests to the room service.
class RoomSession final : public Session {
public:
    RoomSession(RoomService& service, Realm& realm, Peer& peer, std::string address)
        : service_(service), realm_(realm), member_{peer}, address_(std::move(address)) {}
    ~RoomSession() override;

    const std::string& account() const override { return member_.player.name; }
    Verdict handle(std::string_view op, wire::Value& request) override;
    bool relay(std::string_view text) override;
    wire::Value::Object status() const override;
    std::chrono::milliseconds silenceLimit() const override;

private:
    Verdict signIn(wire::Value& request);
    Verdict setPlayer(wire::Value& request);

    Verdict create(wire::Value& request);
    Verdict join(wire::Value& request);
    Verdict joinRandom(wire::Value& request);
    Verdict list(wire::Value& request);

    Verdict leave(wire::Value& request);
    Verdict setRoom(wire::Value& request);
    Verdict rpc(wire::Value& request);
    Verdict instantiate(wire::Value& request);

    /// Counts the search, unless it is one too many for this second.
    bool maySearch();
    /// Up to `limit` rooms that fit the query and have a place for this account, fullest first; empty for an unsound
    /// query.
    std::optional<std::vector<Room*>> search(const wire::Value& request, std::size_t limit) const;
    /// Whether this link, its account and its address may still look for a room that is not there.
    bool mayFailToJoin() const;
    void countFailedJoin();
    /// Files the room anew after a change to its players or properties.
    void refile(Room& room) { realm_.index.update(room); }
    void leaveRoom();
    void reply(std::string_view op, wire::Value::Object members = {});
    void tellOthers(std::string_view op, wire::Value::Object members);

    RoomService& service_;
    Realm& realm_;
    Member member_;
    std::string address_;  ///< empty inside the process
    Allowances failedJoins_{RoomService::failedJoinsOfLink.atOnce, RoomService::failedJoinsOfLink.refill};
    std::vector<std::chrono::milliseconds> recentSearches_;  ///< in the last second
};

}  // namespace vantorra::server
