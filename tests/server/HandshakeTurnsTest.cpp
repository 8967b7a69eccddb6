// The order in which a loop takes its TLS handshakes' steps and its other work.
#include <memory>
#include <string>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <gtest/gtest.h>

#include "server/net/HandshakeTurns.h"

namespace vantorra::test {
namespace {

using server::HandshakeTurns;

TEST(HandshakeTurns, TheLoopServesItsOtherWorkBetweenTwoSteps) {
    boost::asio::io_context loop;
    std::vector<std::string> order;
    const auto step = [&](std::string name) {
        HandshakeTurns::take(loop.get_executor(), [&order, name] { order.push_back(name); });
    };
    // A burst of first messages, as from connections that all came back at once, and a player's move behind them.
    step("hello 1");
    step("hello 2");
    step("hello 3");
    boost::asio::post(loop, [&] {
        order.push_back("move");
        // A step taken meanwhile waits behind those already waiting.
        step("hello 4");
    });
    loop.run();
    EXPECT_EQ(order, (std::vector<std::string>{"hello 1", "move", "hello 2", "hello 3", "hello 4"}));
}

TEST(HandshakeTurns, StepsLeftWaitingGoWithTheirLoop) {
    auto held = std::make_shared<int>();
    {
        boost::asio::io_context loop;
        HandshakeTurns::take(loop.get_executor(), [held] {});
        HandshakeTurns::take(loop.get_executor(), [held] {});
    }
    EXPECT_EQ(held.use_count(), 1);
}

}  // namespace
}  // namespace vantorra::test
