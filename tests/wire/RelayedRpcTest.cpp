/*
 * Checks that scanRpc, which recognises a request from its text, agrees with parsing that request
 * in full. parsedRelay takes the long way and serves as the reference. For each text that the scan
 * takes, relayedRpc must give the same bytes as the reference. A text the scan declines may still
 * be a sound request, which is then left to the parser.
 */
#include <gtest/gtest.h>

#include "wire/Protocol.h"
#include "wire/RelayedRpc.h"
#include "wire/Rooms.h"

namespace vantorra::wire {
namespace {

using namespace std::string_literals;

constexpr int actor = 7;

/// What the room hears when the request is parsed and judged in full; empty when it is refused.
std::optional<std::string> parsedRelay(std::string_view text) {
    auto request = parseJson(text, clientMessageLimits);
    // The empty result is tested first, because the checks after it dereference the request.
    if (!request || (*request)["op"].text() != "rpc" || !isName((*request)["method"]) ||
        !isRpcArguments((*request)["args"]))
        return std::nullopt;
    // Built from these keys alone, so othersOnly does not reach the room.
    Value relayed = Value::Object{{"op", "rpc"}, {"method", (*request)["method"]}, {"args", (*request)["args"]}};
    return toJson(relayed.set("actor", actor));
}

// nested(2) is [[]]. Inside the request object, nested(7) reaches eight levels and nested(8) nine.
std::string nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST(RelayedRpc, TakesWhatClientsWriteAndRelaysExactlyWhatParsingWould) {
    // Written by toJson itself, so this case follows the writer if its format changes. The long
    // number is 2^53 + 1, which would lose its last digit on a trip through a double.
    const std::string move = toJson(message(op::rpc, {{"method", "PhotonRPCIhaleli_PlayerCardReceived"},
                                                      {"args", Value::Array{0, -23, 9'007'199'254'740'993, "İ♠ \x7F",
                                                                            nullptr, true, false, Value::Array{}}},
                                                      {"othersOnly", true}}));
    struct Case {
        std::string text;
        bool isTaken;
    };
    // Keys may come in another order, but a space, an escape, a repeated key or an unknown one
    // makes the scan decline. The 19-digit number fits in 64 bits and is still left to the parser,
    // while the 20-digit one fits in neither.
    for (const auto& [text, isTaken] : std::initializer_list<Case>{
             {move, true},
             {R"({"op":"rpc","args":[],"method":"m","othersOnly":false})", true},
             {R"({"args":[1],"method":"m","op":"rpc"})", true},
             {R"({"args":)" + nested(7) + R"(,"method":"m","op":"rpc"})", true},  // as deep as a request may go
             // Sound, but not as the server writes it: parsed instead.
             {R"({"args":[1], "method":"m","op":"rpc"})", false},
             {R"({"args":["a\"b"],"method":"m","op":"rpc"})", false},
             {R"({"args":["\u0041"],"method":"m","op":"rpc"})", false},
             {R"({"args":[1],"method":"m","op":"rpc","extra":{}})", false},
             {R"({"args":[1],"args":[2],"method":"m","op":"rpc"})", false},
             {R"({"args":[1],"method":"m","op":"rpc","othersOnly":1})", false},
             {R"({"args":[-0,01],"method":"m","op":"rpc"})", false},
             {R"({"args":[1234567890123456789],"method":"m","op":"rpc"})", false},
             // Refused either way.
             {R"({"args":)" + nested(8) + R"(,"method":"m","op":"rpc"})", false},
             {R"({"args":[1.5],"method":"m","op":"rpc"})", false},
             {R"({"args":[99999999999999999999],"method":"m","op":"rpc"})", false},
             {R"({"args":{},"method":"m","op":"rpc"})", false},
             {R"({"args":[1],"method":"","op":"rpc"})", false},
             {R"({"args":[1],"method":")" + std::string(maxNameBytes + 1, 'm') + R"(","op":"rpc"})", false},
             {R"({"args":[1],"op":"rpc"})", false},
             {R"({"args":[1],"method":"m","op":"rpcs"})", false},
             {"{\"args\":[\"\xC0\x80\"],\"method\":\"m\",\"op\":\"rpc\"}", false},
             {"{\"args\":[\"\0\"],\"method\":\"m\",\"op\":\"rpc\"}"s, false},
             {R"({"args":[1],"method":"m","op":"rpc"}x)", false},
             {R"({"args":[1],"method":"m","op":"rpc")", false},
             {R"({"args":[1,],"method":"m","op":"rpc"})", false},
         }) {
        const auto rpc = scanRpc(text, clientMessageLimits);
        EXPECT_EQ(rpc.has_value(), isTaken) << text;
        // Should the scan take a request that parsing refuses, parsedRelay is empty and the
        // comparison fails, so a wrong acceptance shows up here as well.
        if (rpc) {
            EXPECT_EQ(std::optional(relayedRpc(*rpc, actor)), parsedRelay(text)) << text;
        }
    }
    EXPECT_TRUE(scanRpc(move, clientMessageLimits)->isForOthersOnly);
    // One byte less than the request needs, so the scan has to respect the size limit too.
    EXPECT_FALSE(scanRpc(move, {.maxBytes = move.size() - 1}));
}

}  // namespace
}  // namespace vantorra::wire
