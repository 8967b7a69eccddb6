#include "server/net/HandshakeTurns.h"

#include <utility>

#include <boost/asio/post.hpp>

namespace vantorra::server {

boost::asio::execution_context::id HandshakeTurns::id;

void HandshakeTurns::take(const boost::asio::io_context::executor_type& loop, Step step) {
    auto& turns = boost::asio::use_service<HandshakeTurns>(loop.context());
    turns.waiting_.push_back(std::move(step));
    if (std::exchange(turns.isPosted_, true)) return;
    turns.runNext(loop);
}

void HandshakeTurns::runNext(const boost::asio::io_context::executor_type& loop) {
    // Posted, each turn goes behind what the loop's last look at its sockets found ready.
    boost::asio::post(loop, [this, loop] {
        Step step = std::move(waiting_.front());
        waiting_.pop_front();
        step();
        if (waiting_.empty()) {
            isPosted_ = false;
            return;
        }
        runNext(loop);
    });
}

}  // namespace vantorra::server
