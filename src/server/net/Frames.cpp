/*
 * Reads a client's WebSocket frames into events, builds the heads of outgoing ones, and computes
 * the handshake's accept key. The reader keeps nothing of a half-arrived frame: it leaves the
 * bytes as they are, and the caller offers them again with more behind them. Between calls it
 * remembers the pieces of a split message and whether it has failed.
 */
#include "server/net/Frames.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

namespace vantorra::server {
namespace {

constexpr std::uint8_t finalBit = 0x80;
constexpr std::uint8_t reservedBits = 0x70;
constexpr std::uint8_t opcodeBits = 0x0F;
constexpr std::uint8_t maskBit = 0x80;
constexpr std::uint8_t lengthBits = 0x7F;
constexpr std::uint8_t twoByteLength = 126;
constexpr std::uint8_t eightByteLength = 127;
constexpr std::size_t maskBytes = 4;
constexpr std::size_t maxControlPayload = 125;

// Plain `char` may be signed: 0x81 would widen to a negative number and spoil the shifts and ORs
// that build lengths and codes.
std::uint8_t byteAt(std::span<const char> bytes, std::size_t i) {
    return static_cast<std::uint8_t>(bytes[i]);
}

/// Whether a close frame may carry `code`: not one of those that only say why no frame came (1005, 1006, 1015), not
/// one that nobody has defined, and none below 1000.
bool isSendableCloseCode(std::uint16_t code) {
    // The gap from 1004 to 1006 keeps out 1005 and 1006, and the one from 1015 to 2999 keeps out
    // 1015.
    constexpr std::uint16_t normal = 1000, unsupportedData = 1003, invalidData = 1007, badGateway = 1014;
    constexpr std::uint16_t firstPrivate = 3000, lastPrivate = 4999;
    return (code >= normal && code <= unsupportedData) || (code >= invalidData && code <= badGateway) ||
           (code >= firstPrivate && code <= lastPrivate);
}

}  // namespace

FrameHead::FrameHead(Opcode opcode, std::size_t size) {
    bytes_[0] = static_cast<char>(finalBit | static_cast<std::uint8_t>(opcode));
    // Sizes up to 125 fit the second byte itself. A size of 300 gives 126 there, then 0x01 0x2C,
    // four bytes in all; from 65,536 on, eight length bytes make the full ten.
    const std::size_t lengthBytes = size < twoByteLength ? 0 : size <= 0xFFFF ? 2 : 8;
    bytes_[1] = static_cast<char>(lengthBytes == 0 ? size : lengthBytes == 2 ? twoByteLength : eightByteLength);
    for (std::size_t i = 0; i < lengthBytes; ++i)
        bytes_[2 + i] = static_cast<char>(size >> (8 * (lengthBytes - 1 - i)));
    size_ = 2 + lengthBytes;
}

std::string closePayload(std::uint16_t code) {
    return {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
}

std::string acceptKey(std::string_view clientKey) {
    static constexpr std::string_view linkGuid = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
    std::string keyed = std::string(clientKey) + std::string(linkGuid);
    std::array<unsigned char, SHA_DIGEST_LENGTH> digest;
    SHA1(reinterpret_cast<const unsigned char*>(keyed.data()), keyed.size(), digest.data());
    // The 20 bytes of the digest become 28 characters and a terminating NUL, which
    // `EVP_EncodeBlock` writes too but leaves out of the size it returns.
    std::array<unsigned char, 4 * (SHA_DIGEST_LENGTH + 2) / 3 + 1> text;
    const int size = EVP_EncodeBlock(text.data(), digest.data(), SHA_DIGEST_LENGTH);
    return {reinterpret_cast<const char*>(text.data()), static_cast<std::size_t>(size)};
}

std::optional<FrameReader::Event> FrameReader::next(std::span<char>& bytes, std::size_t& cost) {
    using Kind = Event::Kind;
    const auto fail = [this](std::uint16_t code) {
        hasFailed_ = true;
        return Event{Kind::Failed, {}, code};
    };
    if (hasFailed_) return std::nullopt;
    // Cleared only now, since the last event may have pointed into it until this call.
    if (!isInMessage_ && !pieces_.empty()) pieces_ = {};  // given back: a link seldom splits its messages
    for (;;) {
        if (bytes.size() < 2) return std::nullopt;
        const std::uint8_t first = byteAt(bytes, 0), second = byteAt(bytes, 1);
        const auto opcode = static_cast<Opcode>(first & opcodeBits);
        const bool isFinal = (first & finalBit) != 0;
        const bool isControl = (first & 0x08) != 0;
        // No extension was agreed, and a client must mask what it sends.
        if ((first & reservedBits) != 0 || (second & maskBit) == 0) return fail(closeCode::protocolError);
        if (opcode != Opcode::Continuation && opcode != Opcode::Text && opcode != Opcode::Binary &&
            opcode != Opcode::Close && opcode != Opcode::Ping && opcode != Opcode::Pong)
            return fail(closeCode::protocolError);
        const std::uint8_t shortLength = second & lengthBits;
        if (isControl && (!isFinal || shortLength > maxControlPayload)) return fail(closeCode::protocolError);
        const std::size_t lengthBytes = shortLength == twoByteLength ? 2 : shortLength == eightByteLength ? 8 : 0;
        const std::size_t headBytes = 2 + lengthBytes + maskBytes;
        // The mask is not waited for: the length alone is enough to refuse a frame that is too big
        // before its payload comes.
        if (bytes.size() < 2 + lengthBytes) return std::nullopt;
        std::uint64_t size = lengthBytes == 0 ? shortLength : 0;
        for (std::size_t i = 0; i < lengthBytes; ++i) size = size << 8 | byteAt(bytes, 2 + i);
        if (!isControl) {
            // A continuation needs a message begun, and a new text or binary frame needs none
            // open. Control frames skip this, as they may come between the pieces.
            if ((opcode == Opcode::Continuation) != isInMessage_) return fail(closeCode::protocolError);
            // `pieces_` never exceeds the limit, so the subtraction cannot wrap, whereas adding a
            // 64-bit `size` to it could. With a limit of 100 and 60 held, 40 more pass and 41
            // fail.
            if (size > maxMessageBytes_ - pieces_.size()) return fail(closeCode::tooBig);
        }
        if (bytes.size() < headBytes + size) return std::nullopt;

        const std::span<char> payload = bytes.subspan(headBytes, size);
        const std::span<const char> mask = bytes.subspan(2 + lengthBytes, maskBytes);
        // Nothing was changed before the whole frame was there, so each payload is unmasked just
        // once.
        for (std::size_t i = 0; i < payload.size(); ++i) payload[i] ^= mask[i % maskBytes];
        bytes = bytes.subspan(headBytes + size);
        cost += headBytes + size;
        const std::string_view text(payload.data(), payload.size());

        if (opcode == Opcode::Pong) return Event{Kind::Pong};
        if (opcode == Opcode::Ping) return Event{Kind::Ping, text};
        if (opcode == Opcode::Close) {
            // Either no payload, or a code first.
            if (text.empty()) return Event{Kind::Close};
            // A payload of one byte gives code 0, which is refused below.
            const auto code =
                static_cast<std::uint16_t>(text.size() >= 2 ? byteAt(payload, 0) << 8 | byteAt(payload, 1) : 0);
            if (!isSendableCloseCode(code)) return fail(closeCode::protocolError);
            return Event{Kind::Close, {}, code};
        }
        // An unsplit message is not copied: the event points into the caller's bytes.
        if (isFinal && !isInMessage_) return Event{Kind::Message, text};
        pieces_ += text;
        isInMessage_ = !isFinal;
        if (isFinal) return Event{Kind::Message, pieces_};
    }
}

}  // namespace vantorra::server
