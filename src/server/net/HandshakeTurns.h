#pragma once

#include <deque>
#include <functional>
#include <string>
#include <unordered_map>

#include <boost/asio/execution_context.hpp>
#include <boost/asio/io_context.hpp>

namespace vantorra::server {

/// The TLS handshake steps of one loop's connections, taken one at a time, each after the loop has served whatever
/// else was ready. The step that answers a client's first message costs a key exchange and a signature, up to some
/// milliseconds with the costlier curves; strangers' stalled handshakes reach their deadline together and come back
/// together, and hundreds of such steps run one after another would hold the players' moves on that loop for as long.
/// The addresses take turns, one step of each that has one waiting, so that a new player's handshake waits behind one
/// step of each stranger's address and not behind all their steps.
class HandshakeTurns final : public boost::asio::execution_context::service {
public:
    using Step = std::function<void()>;

    static boost::asio::execution_context::id id;

    explicit HandshakeTurns(boost::asio::execution_context& context) : service(context) {}

    /// Runs `step` on `loop`'s thread after every step of `address` (its key) taken there before it, in that
    /// address's turn. Called on that thread.
    static void take(const boost::asio::io_context::executor_type& loop, const std::string& address, Step step);

private:
    void shutdown() override {
        waiting_.clear();
        turns_.clear();
    }
    void runNext(const boost::asio::io_context::executor_type& loop);

    std::unordered_map<std::string, std::deque<Step>> waiting_;  ///< by address, and none has none
    std::deque<std::string> turns_;                              ///< each address with steps waiting, once
    /// A turn is posted to the loop, which then runs the first of `waiting_`.
    bool isPosted_ = false;
};

}  // namespace vantorra::server
