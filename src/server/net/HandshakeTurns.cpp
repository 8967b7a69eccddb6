/*
 * Queues steps per address and runs one per posted handler, going round the addresses. With three
 * steps of A and then one of B waiting, the order is A, B, A, A.
 */
#include "server/net/HandshakeTurns.h"

#include <utility>

#include <boost/asio/post.hpp>

namespace vantorra::server {

boost::asio::execution_context::id HandshakeTurns::id;

void HandshakeTurns::take(const boost::asio::io_context::executor_type& loop, const std::string& address, Step step) {
    auto& turns = boost::asio::use_service<HandshakeTurns>(loop.context());
    std::deque<Step>& steps = turns.waiting_[address];
    if (steps.empty()) turns.turns_.push_back(address);
    steps.push_back(std::move(step));
    // One chain of posts serves the loop; while it runs, new steps just join the queues.
    if (std::exchange(turns.isPosted_, true)) return;
    turns.runNext(loop);
}

void HandshakeTurns::runNext(const boost::asio::io_context::executor_type& loop) {
    // Posted, each turn goes behind what the loop's last look at its sockets found ready.
    boost::asio::post(loop, [this, loop] {
        std::string address = std::move(turns_.front());
        turns_.pop_front();
        const auto steps = waiting_.find(address);
        Step step = std::move(steps->second.front());
        steps->second.pop_front();
        if (steps->second.empty())
            waiting_.erase(steps);
        else
            turns_.push_back(std::move(address));
        // Run once the queues are in order, because a step may itself call `take`. `isPosted_` is
        // still true then, so that starts no second chain.
        step();
        if (turns_.empty()) {
            isPosted_ = false;
            return;
        }
        runNext(loop);
    });
}

}  // namespace vantorra::server
