#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "server/Deadlines.h"
#include "server/Peer.h"
#include "server/Session.h"

namespace vantorra::server {

class Core;

/// One link's way into the core. Whoever carries the link owns it, and destroys it when the link is gone.
class Connection {
public:
    /// `address` keys the peer's network address; a link from inside the process has none, and is no stranger.
    Connection(Core& core, Peer& peer, std::string address = {});
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    /// Takes any bytes at all.
    void receive(std::string_view text);

private:
    friend class Core;

    /// On the silence clock: when it will have been silent too long, unless it is heard from first.
    std::chrono::milliseconds deadline() const;
    /// Ends it if its deadline has passed, and files it under the next one.
    void sweep();
    void endIfBanned();
    Verdict greet(const wire::Value& hello);
    Verdict answerPing(const wire::Value& ping);
    void pong(std::int64_t stamp);
    void refuse(std::string_view op, wire::Refusal refusal);
    void end();
    bool isSignedIn() const { return session_ && !session_->account().empty(); }
    /// Counts the link among its address's strangers, or stops counting it.
    void countAsStranger(bool isStranger);

    Core& core_;
    Peer& peer_;
    std::unique_ptr<Session> session_;   ///< from the welcome to the end
    std::chrono::milliseconds heardAt_;  ///< on the silence clock
    Deadlines::Place place_;
    const std::string address_;
    /// On the silence clock: when it has to have signed in by, while it is a counted stranger.
    std::chrono::milliseconds signInBy_{};
    bool isStranger_ = false;
    bool hasEnded_ = false;
};

}  // namespace vantorra::server
