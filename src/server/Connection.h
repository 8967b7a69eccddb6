#pragma once

#include <chrono>
#include <cstdint>
#include <list>
#include <memory>
#include <string_view>

#include "server/Peer.h"
#include "server/Session.h"

namespace vantorra::server {

class Core;

/// One link's way into the core. Whoever carries the link owns it, and destroys it when the link is gone.
class Connection {
public:
    Connection(Core& core, Peer& peer);
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    /// Takes any bytes at all.
    void receive(std::string_view text);

private:
    friend class Core;

    void countSilence(std::chrono::milliseconds elapsed);
    void endIfBanned();
    Verdict greet(const wire::Value& hello);
    Verdict answerPing(const wire::Value& ping);
    void pong(std::int64_t stamp);
    void refuse(std::string_view op, wire::Refusal refusal);
    void end();

    Core& core_;
    Peer& peer_;
    std::list<Connection*>::iterator place_;
    std::unique_ptr<Session> session_;  ///< from the welcome to the end
    std::chrono::milliseconds silence_{};
    bool hasEnded_ = false;
};

}  // namespace vantorra::server
