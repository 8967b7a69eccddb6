#include "server/net/Transport.h"

#include <algorithm>
#include <array>
#include <cerrno>

#include <boost/asio/ssl/stream.hpp>
#include <boost/asio/write.hpp>
#include <sys/socket.h>

namespace vantorra::server {
namespace {

constexpr std::size_t maxRecordBytes = 16 * 1024;
/// As much as a link reads at a time: more than its longest message, so that one read mostly does.
constexpr std::size_t readBytes = 16 * 1024 + 64;
/// How many queued pieces one system call hands the socket.
constexpr std::size_t piecesAtOnce = 32;

}  // namespace

struct Transport::Tls {
    Tls(Socket socket, asio::ssl::context& context) : stream(std::move(socket), context) {}

    asio::ssl::stream<Socket> stream;
    /// A frame's header and its payload, joined so that they go out as one record.
    std::string record;
    /// What the last read took in, to be handed over by `receive`.
    std::array<char, readBytes> input;
    std::size_t received = 0;
};

Transport::Transport(Socket socket, asio::ssl::context* tls) : plain_(std::move(socket)) {
    ErrorCode ignored;
    plain_.set_option(asio::ip::tcp::no_delay(true), ignored);
    if (tls) tls_ = std::make_unique<Tls>(std::move(plain_), *tls);
}

Transport::Transport(Transport&&) noexcept = default;
Transport::~Transport() = default;

void Transport::handshake(Done done) {
    if (tls_)
        tls_->stream.async_handshake(asio::ssl::stream_base::server, std::move(done));
    else
        done({});
}

void Transport::send(std::string_view head, const Outgoing& body) {
    const std::size_t size = head.size() + body->size();
    if (isBroken_ || size == 0) return;
    std::size_t sent = 0;
    // Most often the socket takes it all at once, and then nothing is kept.
    if (unsent_.empty() && !tls_) {
        std::array<iovec, 2> parts{
            {{const_cast<char*>(head.data()), head.size()}, {const_cast<char*>(body->data()), body->size()}}};
        const auto taken = sendNow(parts);
        if (!taken) return;
        if (*taken == size) return;
        sent = *taken;
    }
    Piece& piece =
        unsent_.emplace_back(Piece{.headBytes = static_cast<std::uint8_t>(head.size()), .body = body, .sent = sent});
    std::ranges::copy(head, piece.head.begin());
    unsentBytes_ += size - sent;
    if (!isWaiting_) flush();
}

std::optional<std::size_t> Transport::sendNow(std::span<iovec> parts) {
    msghdr message{.msg_iov = parts.data(), .msg_iovlen = parts.size()};
    for (;;) {
        const ssize_t sent = ::sendmsg(plain_.native_handle(), &message, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (sent >= 0) return static_cast<std::size_t>(sent);
        if (errno == EAGAIN || errno == EWOULDBLOCK) return 0;
        if (errno != EINTR) break;
    }
    fail();
    return std::nullopt;
}

void Transport::flush() {
    tls_ ? flushTls() : flushPlain();
    if (unsent_.empty() && afterFlush_) linger(std::exchange(afterFlush_, {}));
}

void Transport::flushPlain() {
    while (!unsent_.empty()) {
        std::array<iovec, 2 * piecesAtOnce> parts;
        std::size_t count = 0;
        for (std::size_t i = 0; i < std::min(unsent_.size(), piecesAtOnce); ++i) {
            const Piece& piece = unsent_[i];
            std::size_t skip = i == 0 ? piece.sent : 0;
            const auto add = [&](const char* data, std::size_t size) {
                const std::size_t skipped = std::min(skip, size);
                skip -= skipped;
                if (size > skipped) parts[count++] = {const_cast<char*>(data + skipped), size - skipped};
            };
            add(piece.head.data(), piece.headBytes);
            add(piece.body->data(), piece.body->size());
        }
        const auto sent = sendNow(std::span(parts).first(count));
        if (!sent) return;
        if (*sent == 0) return awaitWritable();
        consume(*sent);
    }
}

void Transport::flushTls() {
    if (unsent_.empty() || isWaiting_) return;
    // A frame's head and body, joined so that they go out as one record.
    const Piece& piece = unsent_.front();
    tls_->record.assign(piece.head.data(), piece.headBytes).append(*piece.body);
    isWaiting_ = true;
    asio::async_write(tls_->stream, asio::buffer(tls_->record),
                      [this, owner = owner_.lock()](ErrorCode error, std::size_t) {
                          isWaiting_ = false;
                          // Aborted meanwhile, its queue dropped.
                          if (isBroken_) return;
                          if (error) return fail();
                          consume(unsent_.front().size());
                          flush();
                      });
}

void Transport::awaitWritable() {
    isWaiting_ = true;
    plain_.async_wait(Socket::wait_write, [this, owner = owner_.lock()](ErrorCode error) {
        isWaiting_ = false;
        error ? fail() : flush();
    });
}

void Transport::fail() {
    // What he sent before he went is still to be read, and the reading then fails by itself.
    isBroken_ = true;
    unsent_.clear();
    unsentBytes_ = 0;
    if (afterFlush_) asio::post(get_executor(), [done = std::exchange(afterFlush_, {})] { done({}); });
}

void Transport::consume(std::size_t sent) {
    unsentBytes_ -= sent;
    while (sent > 0) {
        Piece& piece = unsent_.front();
        const std::size_t rest = piece.size() - piece.sent;
        if (sent < rest) {
            piece.sent += sent;
            return;
        }
        sent -= rest;
        unsent_.pop_front();
    }
}

std::span<char> Transport::receive(ErrorCode& error, bool& isAll) {
    error = {};
    if (tls_) {
        // The next wait hands over at once what the TLS layer still holds.
        isAll = true;
        if (tls_->received == 0) error = asio::error::would_block;
        return std::span(tls_->input).first(std::exchange(tls_->received, 0));
    }
    // Every link of the thread reads into this, and what a link cannot use at once it copies out.
    thread_local std::array<char, readBytes> input;
    for (;;) {
        const ssize_t size = ::recv(plain_.native_handle(), input.data(), input.size(), MSG_DONTWAIT);
        if (size > 0) {
            // Waiting re-arms the socket with the poller, which then tells at once if more has come.
            isAll = static_cast<std::size_t>(size) < input.size();
            return std::span(input).first(static_cast<std::size_t>(size));
        }
        if (size == 0) {
            error = asio::error::eof;
        } else if (errno == EINTR) {
            continue;
        } else {
            error = errno == EAGAIN || errno == EWOULDBLOCK ? asio::error::would_block
                                                            : ErrorCode(errno, boost::system::system_category());
        }
        return {};
    }
}

void Transport::awaitTls(Done done) {
    tls_->stream.async_read_some(asio::buffer(tls_->input),
                                 [this, done = std::move(done)](ErrorCode error, std::size_t size) {
                                     tls_->received = size;
                                     done(error);
                                 });
}

void Transport::linger(Done done) {
    if (!unsent_.empty() && !isBroken_) {
        afterFlush_ = std::move(done);
        return;
    }
    ErrorCode ignored;
    socket().shutdown(Socket::shutdown_send, ignored);
    drain(std::move(done));
}

void Transport::abort() {
    ErrorCode ignored;
    socket().close(ignored);
    fail();
}

std::string Transport::peerAddress() {
    ErrorCode error;
    const auto endpoint = socket().remote_endpoint(error);
    return error ? std::string() : endpoint.address().to_string();
}

Socket& Transport::socket() {
    return tls_ ? tls_->stream.next_layer() : plain_;
}

void Transport::drain(Done done) {
    // What is read here is thrown away, so every link that closes on this thread can share one buffer.
    thread_local std::array<char, 4096> scrap;
    socket().async_read_some(asio::buffer(scrap), [this, done = std::move(done)](ErrorCode error, std::size_t) {
        if (!error) return drain(done);
        abort();
        done({});
    });
}

void Transport::readTls(asio::mutable_buffer buffer, Transferred done) {
    tls_->stream.async_read_some(buffer, std::move(done));
}

asio::mutable_buffer Transport::prepareRecord(std::size_t size) {
    tls_->record.resize(std::min(size, maxRecordBytes));
    return asio::buffer(tls_->record);
}

void Transport::writeRecord(Transferred done) {
    tls_->stream.async_write_some(asio::buffer(tls_->record), std::move(done));
}

}  // namespace vantorra::server
