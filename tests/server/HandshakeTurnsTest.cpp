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
        HandshakeTurns::take(loop.get_executor(), "stranger", [&order, name] { order.push_back(name); });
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

TEST(HandshakeTurns, AddressesTakeTurnsSoThatAFewStrangersHoldNoOneElsesHandshakeBack) {
    boost::asio::io_context loop;
    std::vector<std::string> order;
    const auto step = [&](const std::string& address, int number) {
        HandshakeTurns::take(loop.get_executor(), address,
                             [&order, name = address + " " + std::to_string(number)] { order.push_back(name); });
    };
    for (int number = 1; number <= 3; ++number) {
        step("stranger a", number);
        step("stranger b", number);
    }
    // A player's first message, behind all of theirs: it waits for one step of each.
    step("player", 1);
    loop.run();
    EXPECT_EQ(order, (std::vector<std::string>{"stranger a 1", "stranger b 1", "player 1", "stranger a 2",
                                               "stranger b 2", "stranger a 3", "stranger b 3"}));
}

TEST(HandshakeTurns, StepsLeftWaitingGoWithTheirLoop) {
    auto held = std::make_shared<int>();
    {
        boost::asio::io_context loop;
        HandshakeTurns::take(loop.get_executor(), "a", [held] {});
        HandshakeTurns::take(loop.get_executor(), "b", [held] {});
    }
    EXPECT_EQ(held.use_count(), 1);
}

}  // namespace
}  // namespace vantorra::test
