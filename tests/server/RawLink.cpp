/*
 * Speaks WebSocket by hand, so that a test controls each byte and when it is read. The constructor
 * connects, adds TLS for an https rig, sends the upgrade request and reads the reply up to its
 * blank line, which leaves the stream at the first frame. After that `frame` builds what `write`
 * sends, and `hear` takes one frame per call. Nothing is read in between, so unread frames pile up
 * in the socket.
 */
#include "server/RawLink.h"

#include <cerrno>

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <openssl/ssl.h>

#include "platform/desktop/WebSocketClient.h"
#include "wire/Json.h"

namespace vantorra::test {

RawLink::RawLink(const Rig& rig, int bufferBytes, const std::string& behindRequest)
    : socket_(::socket(AF_INET, SOCK_STREAM, 0)), context_(nullptr, SSL_CTX_free), tls_(nullptr, SSL_free) {
    // Set before `connect`, because TCP settles the scale of its receive window during the
    // handshake.
    if (bufferBytes > 0)
        for (const int buffer : {SO_RCVBUF, SO_SNDBUF})
            setsockopt(socket_, SOL_SOCKET, buffer, &bufferBytes, sizeof bufferBytes);
    // A read that gets nothing for ten seconds fails, and `hear` then returns empty instead of
    // hanging the test.
    const timeval patience{.tv_sec = 10, .tv_usec = 0};
    setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    const auto port = static_cast<std::uint16_t>(std::stoi(LinkAddress::of(rig.url()).port));
    const sockaddr_in server{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(socket_, reinterpret_cast<const sockaddr*>(&server), sizeof server), 0);
    if (rig.url().starts_with("https")) {
        context_.reset(SSL_CTX_new(TLS_client_method()));
        tls_.reset(SSL_new(context_.get()));
        SSL_set_fd(tls_.get(), socket_);
        EXPECT_EQ(SSL_connect(tls_.get()), 1);
    }
    // Sent in the same write, so the extra bytes can reach the server before it has answered the
    // upgrade.
    write(upgradeRequest + behindRequest);
    std::string answer;
    // Byte by byte, as a larger read could swallow the start of the first frame. A closed or
    // silent connection ends the loop through an empty read.
    while (!answer.ends_with("\r\n\r\n") && answer.size() < 4096) {
        const std::string byte = read(1);
        if (byte.empty()) break;
        answer += byte;
    }
}

// `SSL_set_fd` leaves the descriptor with its caller, so freeing the TLS session does not close
// the socket. No close frame is sent first: the server just sees the connection end.
RawLink::~RawLink() {
    tls_.reset();
    close(socket_);
}

const std::string RawLink::upgradeRequest =
    "GET /link HTTP/1.1\r\nHost: x\r\nUpgrade: websocket\r\nConnection: upgrade\r\n"
    "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nSec-WebSocket-Version: 13\r\n\r\n";

// The text "hi" becomes 0x81 0x82, four zero bytes and the text; the zero mask leaves the payload
// as it is. From 126 bytes on, two length bytes follow, high one first: 300 gives 0xFE 0x01 0x2C.
std::string RawLink::frame(const std::string& text, int opcode, bool isFinal) {
    std::string head{static_cast<char>((isFinal ? 0x80 : 0) | opcode)};
    if (text.size() < 126) {
        head += static_cast<char>(0x80 | text.size());
    } else {
        head += static_cast<char>(0x80 | 126);
        head += static_cast<char>(text.size() >> 8);
        head += static_cast<char>(text.size() & 0xFF);
    }
    return head + std::string(4, '\0') + text;
}

void RawLink::write(const std::string& bytes) const {
    if (tls_) {
        std::size_t written = 0;
        SSL_write_ex(tls_.get(), bytes.data(), bytes.size(), &written);
    } else {
        // Without MSG_NOSIGNAL, writing to a connection the server has closed would raise SIGPIPE
        // and end the whole test process.
        send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }
}

// Both frames go out without waiting, and the replies stay in the stream for `hear`. The ticket is
// pasted in unescaped, so it must hold no quotes or backslashes.
void RawLink::signIn(const std::string& ticket) const {
    say(R"({"op":"hello","protocol":1,"service":"rooms","version":"1"})");
    say(R"({"op":"signIn","ticket":")" + ticket + R"("})");
}

void RawLink::writeUnsealed(const std::string& bytes) const {
    send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::string RawLink::hearOp() const {
    const auto heard = hear();
    return heard && heard->opcode == 1 ? wire::parseJson(heard->payload).value_or(nullptr)["op"].text() : "";
}

std::optional<RawLink::Frame> RawLink::hear() const {
    const std::string head = read(2);
    if (head.size() < 2) return std::nullopt;
    std::size_t size = head[1] & 0x7F;
    const std::size_t lengthBytes = (head[1] & 0x7F) == 126 ? 2 : (head[1] & 0x7F) == 127 ? 8 : 0;
    if (lengthBytes > 0) {
        size = 0;
        // The cast matters where `char` is signed: a byte such as 0x80 would otherwise extend its
        // sign over the higher bits.
        for (const char byte : read(lengthBytes)) size = size << 8 | static_cast<unsigned char>(byte);
    }
    Frame frame{head[0] & 0x0F, read(size)};
    // Fragments, masked frames and payloads cut short all count as nothing heard.
    if ((head[0] & 0x80) == 0 || (head[1] & 0x80) != 0 || frame.payload.size() != size) return std::nullopt;
    return frame;
}

void RawLink::ping(int count, const std::string& payload) const {
    std::string frames;
    for (int i = 0; i < count; ++i) frames += frame(payload, 9);
    write(frames);
}

// Reads the raw socket, so on a TLS link the records it drops are lost to `hear`. Zero bytes mean
// an orderly close, EAGAIN an open link with nothing waiting, and any other error, such as a
// reset, counts as closed.
bool RawLink::isClosed() const {
    char scrap[4096];
    for (;;) {
        const auto size = recv(socket_, scrap, sizeof scrap, MSG_DONTWAIT);
        if (size <= 0) return size == 0 || errno != EAGAIN;
    }
}

// Returns fewer bytes than asked for after a close, an error or the timeout, so callers compare
// sizes.
std::string RawLink::read(std::size_t size) const {
    std::string bytes(size, '\0');
    std::size_t got = 0;
    while (got < size) {
        std::size_t step = 0;
        if (tls_) {
            if (SSL_read_ex(tls_.get(), bytes.data() + got, size - got, &step) != 1) break;
        } else {
            const ssize_t taken = recv(socket_, bytes.data() + got, size - got, 0);
            if (taken <= 0) break;
            step = static_cast<std::size_t>(taken);
        }
        got += step;
    }
    bytes.resize(got);
    return bytes;
}

}  // namespace vantorra::test
