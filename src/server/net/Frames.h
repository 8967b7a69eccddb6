#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vantorra::server {

/// What a WebSocket frame carries, by its opcode.
enum class Opcode : std::uint8_t { Continuation = 0x0, Text = 0x1, Binary = 0x2, Close = 0x8, Ping = 0x9, Pong = 0xA };

/// Why a link is closed, as the close frame says it.
namespace closeCode {
inline constexpr std::uint16_t goingAway = 1001;
inline constexpr std::uint16_t protocolError = 1002;
inline constexpr std::uint16_t tooBig = 1009;
}  // namespace closeCode

/// The head of a final, unmasked frame of `size` bytes, as a server sends it.
class FrameHead {
public:
    static constexpr std::size_t maxBytes = 10;

    FrameHead(Opcode opcode, std::size_t size);

    std::string_view view() const { return {bytes_.data(), size_}; }

private:
    std::array<char, maxBytes> bytes_{};
    std::size_t size_ = 0;
};

/// A close frame's payload: the code, big-endian.
std::string closePayload(std::uint16_t code);

/// The Sec-WebSocket-Accept answer to a client's Sec-WebSocket-Key.
std::string acceptKey(std::string_view clientKey);

/// Takes a client's frames apart as they come in, and joins the pieces of a message.
class FrameReader {
public:
    struct Event {
        enum class Kind { Message, Ping, Pong, Close, Failed };

        Kind kind;
        std::string_view payload;  ///< a message's text, or a ping's payload
        std::uint16_t code = 0;    ///< why it closed, or why it failed

        bool isControl() const { return kind == Kind::Ping || kind == Kind::Pong; }
    };

    explicit FrameReader(std::size_t maxMessageBytes) : maxMessageBytes_(maxMessageBytes) {}

    /// The next event from the start of `bytes`, which it unmasks in place and takes off the front; empty while they
    /// hold no whole frame. What an event points to stays until the next call; `cost` grows by the size of every
    /// frame read. After a failure it reads nothing more.
    std::optional<Event> next(std::span<char>& bytes, std::size_t& cost);

private:
    std::size_t maxMessageBytes_;
    std::string pieces_;  ///< of a message whose last frame has not come yet
    bool isInMessage_ = false;
    bool hasFailed_ = false;
};

}  // namespace vantorra::server
