#pragma once

#include <deque>
#include <functional>

#include <boost/asio/execution_context.hpp>
#include <boost/asio/io_context.hpp>

namespace vantorra::server {

/// The TLS handshake steps of one loop's connections, taken one at a time, each after the loop has served whatever
/// else was ready. The step that answers a client's first message costs a key exchange and a signature, up to some
/// milliseconds with the costlier curves; strangers' stalled handshakes reach their deadline together and come back
/// together, and hundreds of such steps run one after another would hold the players' moves on that loop for as long.
class HandshakeTurns final : public boost::asio::execution_context::service {
public:
    using Step = std::function<void()>;

    static boost::asio::execution_context::id id;

    explicit HandshakeTurns(boost::asio::execution_context& context) : service(context) {}

    /// Runs `step` on `loop`'s thread after every step taken there before it. Called on that thread.
    static void take(const boost::asio::io_context::executor_type& loop, Step step);

private:
    void shutdown() override { waiting_.clear(); }
    void runNext(const boost::asio::io_context::executor_type& loop);

    std::deque<Step> waiting_;
    /// A turn is posted to the loop, which then runs the first of `waiting_`.
    bool isPosted_ = false;
};

}  // namespace vantorra::server
