/*
 * Feeds hand-built client frames to FrameReader and compares the events it yields with lists of
 * short texts, then checks the bytes of FrameHead and the answer of acceptKey. clientFrame builds
 * the masked bytes, and events cuts them into pieces of a chosen size and turns each event into
 * text. Reading one talk at several piece sizes shows that the outcome does not depend on where
 * the bytes are cut.
 */
#include <gtest/gtest.h>

#include "server/net/Frames.h"

namespace vantorra::server {
namespace {

using Kind = FrameReader::Event::Kind;

/// A client's frame, masked.
std::string clientFrame(std::uint8_t first, std::string_view payload, std::string_view mask = "\x12\x34\x56\x78") {
    std::string frame(FrameHead(Opcode::Text, payload.size()).view());
    // The whole first byte is replaced, so a test can combine flags and opcode freely, valid or
    // not: 0x01 is a text frame without the final bit.
    frame[0] = static_cast<char>(first);
    // The top bit marks the payload as masked and leaves the length below it alone: a length of 5
    // becomes 0x85.
    frame[1] = static_cast<char>(frame[1] | 0x80);
    frame += mask;
    for (std::size_t i = 0; i < payload.size(); ++i) frame += static_cast<char>(payload[i] ^ mask[i % 4]);
    return frame;
}

/// Each event as "kind payload/code", read from the bytes handed over in pieces of `step`.
std::vector<std::string> events(std::string bytes, std::size_t step, std::size_t maxMessageBytes = 100) {
    FrameReader reader(maxMessageBytes);
    std::vector<std::string> seen;
    std::string buffer;
    std::size_t cost = 0;
    for (std::size_t at = 0; at < bytes.size(); at += step) {
        buffer += bytes.substr(at, step);
        std::span<char> rest(buffer);
        while (const auto event = reader.next(rest, cost)) {
            constexpr std::array names{"message", "ping", "pong", "close", "failed"};
            // Only messages and pings show their payload. The pong in the first test carries
            // "pong" and is still written as "pong 0".
            const std::string what = event->kind == Kind::Message || event->kind == Kind::Ping
                                         ? std::string(event->payload)
                                         : std::to_string(event->code);
            seen.push_back(std::string(names.at(static_cast<std::size_t>(event->kind))) + " " + what);
        }
        // What next() left in `rest` is the start of an unfinished frame. It must stay at the
        // front of the buffer, where the next piece is appended to it.
        buffer.erase(0, buffer.size() - rest.size());
    }
    EXPECT_LE(cost, bytes.size());
    return seen;
}

TEST(Frames, ReaderJoinsPiecesAndAnswersControlFramesBetweenThem) {
    const std::string talk = clientFrame(0x81, "hello") + clientFrame(0x8A, "pong") + clientFrame(0x01, "split ") +
                             clientFrame(0x89, "ping") + clientFrame(0x80, "message") +
                             clientFrame(0x82, std::string(100, 'b')) + clientFrame(0x88, "\x03\xE8");
    const std::vector<std::string> expected{
        "message hello", "pong 0", "ping ping", "message split message", "message " + std::string(100, 'b'),
        "close 1000"};
    // The first frame takes 2 + 4 + 5 = 11 bytes, so pieces of 7 cut it inside its payload, and
    // single bytes cut every head and mask.
    for (const std::size_t step : {talk.size(), std::size_t{1}, std::size_t{7}})
        EXPECT_EQ(events(talk, step), expected);
    EXPECT_EQ(events(clientFrame(0x81, std::string(300, 'x')), 1, 300),
              std::vector<std::string>{"message " + std::string(300, 'x')});
}

TEST(Frames, ReaderFailsOnceOnWhatBreaksTheProtocolOrTheLimit) {
    const std::string unmasked = std::string{'\x81', '\x02'} + "hi";
    // The limit is 100 here and counts the joined message: pieces of 60 and 41 bytes pass alone
    // but make 101.
    for (const auto& [bytes, code] : std::initializer_list<std::pair<std::string, std::uint16_t>>{
             {unmasked, closeCode::protocolError},
             {clientFrame(0xC1, "x"), closeCode::protocolError},  // an extension's bit
             {clientFrame(0x83, "x"), closeCode::protocolError},  // an opcode that means nothing
             {clientFrame(0x80, "x"), closeCode::protocolError},  // a continuation of nothing
             {clientFrame(0x01, "x") + clientFrame(0x81, "y"), closeCode::protocolError},
             {clientFrame(0x09, "x"), closeCode::protocolError},  // a control frame in pieces
             {clientFrame(0x89, std::string(126, 'x')), closeCode::protocolError},
             {clientFrame(0x81, std::string(101, 'x')), closeCode::tooBig},
             {clientFrame(0x01, std::string(60, 'x')) + clientFrame(0x80, std::string(41, 'x')), closeCode::tooBig},
         }) {
        // The valid frame behind each case must yield nothing, since a reader that has failed
        // stays silent.
        const std::vector<std::string> seen = events(bytes + clientFrame(0x81, "after"), 1);
        EXPECT_EQ(seen, std::vector<std::string>{"failed " + std::to_string(code)}) << testing::PrintToString(bytes);
    }
}

TEST(Frames, ReaderTakesOnlyACloseCodeThatMayBeSent) {
    const auto closing = [](std::string payload) { return events(clientFrame(0x88, payload), 1); };
    const auto coded = [](std::uint16_t code) { return closePayload(code) + "why"; };
    using Seen = std::vector<std::string>;
    for (const std::uint16_t code : {1000, 1001, 1003, 1007, 1011, 1014, 3000, 4999})
        EXPECT_EQ(closing(coded(code)), Seen{"close " + std::to_string(code)}) << code;
    EXPECT_EQ(closing(""), Seen{"close 0"});
    // 999, 2999 and 5000 lie just outside the accepted ranges.
    for (const std::uint16_t code : {0, 999, 1004, 1005, 1006, 1015, 2999, 5000, 65535})
        EXPECT_EQ(closing(coded(code)), Seen{"failed 1002"}) << code;
    EXPECT_EQ(closing("\x03"), Seen{"failed 1002"});  // half a code
}

TEST(Frames, HeadAndAcceptKeyAreAsClientsExpectThem) {
    EXPECT_EQ(FrameHead(Opcode::Text, 125).view(), std::string_view("\x81\x7D", 2));
    // From 126 on, the length moves out of the second byte. The explicit view sizes keep the zero
    // bytes, at which a plain literal would end.
    EXPECT_EQ(FrameHead(Opcode::Text, 126).view(), std::string_view("\x81\x7E\x00\x7E", 4));
    EXPECT_EQ(FrameHead(Opcode::Close, 65536).view(), std::string_view("\x88\x7F\0\0\0\0\0\x01\0\0", 10));
    EXPECT_EQ(acceptKey("dGhlIHNhbXBsZSBub25jZQ=="), "s3pPLMBiTxaQ9kYGzzhZRbK+xOo=");
}

}  // namespace
}  // namespace vantorra::server
