#include "server/net/Transport.h"

#include <cerrno>

#include <sys/socket.h>

namespace vantorra::server {
namespace {

/// As much as a link reads at a time: more than its longest message, so that one read mostly does.
constexpr std::size_t readBytes = 16 * 1024 + 64;
/// How many queued pieces one system call hands the socket.
constexpr std::size_t piecesAtOnce = 32;

/// Every link of the thread reads into this, and what a link cannot use at once it copies out.
std::span<char> threadInput() {
    thread_local std::array<char, readBytes> input;
    return input;
}

}  // namespace

Transport::Transport(Transport&&) noexcept = default;
Transport::~Transport() = default;

void Transport::handshake(const std::string& address, Done done) {
    if (tls_)
        startTls(address, std::move(done));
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
        const ssize_t sent = ::sendmsg(socket_.native_handle(), &message, MSG_DONTWAIT | MSG_NOSIGNAL);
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
        if (*sent > 0) {
            consume(*sent);
            continue;
        }
        isWaiting_ = true;
        return socket_.async_wait(Socket::wait_write, [this, owner = owner_.lock()](ErrorCode error) {
            isWaiting_ = false;
            error ? fail() : flush();
        });
    }
}

void Transport::fail() {
    // What he sent before he went is still to be read, and the reading then fails by itself.
    isBroken_ = true;
    unsent_.clear();
    unsentBytes_ = 0;
    retryBytes_ = 0;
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
    const std::span<char> input = threadInput();
    if (tls_) {
        // Asked again until the socket has nothing more, as the poller tells only of what comes after.
        isAll = false;
        return receiveTls(input, error);
    }
    for (;;) {
        const ssize_t size = ::recv(socket_.native_handle(), input.data(), input.size(), MSG_DONTWAIT);
        if (size > 0) {
            // Waiting re-arms the socket with the poller, which then tells at once if more has come.
            isAll = static_cast<std::size_t>(size) < input.size();
            return input.first(static_cast<std::size_t>(size));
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

void Transport::linger(Done done) {
    if (!unsent_.empty() && !isBroken_) {
        afterFlush_ = std::move(done);
        return;
    }
    ErrorCode ignored;
    socket_.shutdown(Socket::shutdown_send, ignored);
    drain(std::move(done));
}

void Transport::abort() {
    ErrorCode ignored;
    socket_.close(ignored);
    fail();
}

std::string Transport::peerAddress() {
    ErrorCode error;
    const auto endpoint = socket_.remote_endpoint(error);
    return error ? std::string() : endpoint.address().to_string();
}

void Transport::drain(Done done) {
    // What is read here is thrown away, so every link that closes on this thread can share one buffer.
    thread_local std::array<char, 4096> scrap;
    socket_.async_read_some(asio::buffer(scrap), [this, done = std::move(done)](ErrorCode error, std::size_t) {
        if (!error) return drain(done);
        abort();
        done({});
    });
}

}  // namespace vantorra::server
