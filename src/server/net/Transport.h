#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <sys/uio.h>

#include "server/Peer.h"
#include "server/net/LeanQueue.h"
#include "server/net/TlsSession.h"

namespace boost::asio::ssl {
class context;
}

namespace vantorra::server {

namespace asio = boost::asio;
using ErrorCode = boost::system::error_code;
/// With the concrete executor, which makes each operation cheaper than the default one does.
using Socket = asio::basic_stream_socket<asio::ip::tcp, asio::io_context::executor_type>;

/// A TCP stream, with or without TLS. It is one type, so that HTTP and WebSocket are compiled once and not twice.
/// Completions run on the socket's own executor. The snake-case names are the ones that Beast asks for.
///
/// A link does without Beast, and reads and writes bytes itself: what it sends goes into one queue, whole and in order,
/// so that a frame is never split by another; the socket is given each at once without blocking, and only what it does
/// not take is kept. What comes in is read without waiting into one buffer of the thread's, so that an idle link holds
/// none. TLS is spoken straight over the socket, in the same way.
///
/// Every handler of the stream's operations holds the channel that owns it, so that the stream outlives them.
class Transport {
public:
    using executor_type = Socket::executor_type;
    using Done = std::function<void(ErrorCode)>;

    /// As much as one TLS record holds.
    static constexpr std::size_t maxRecordBytes = 16 * 1024;

    /// Plain when `tls` is null.
    Transport(Socket socket, asio::ssl::context* tls);
    Transport(Transport&&) noexcept;
    ~Transport();

    executor_type get_executor() { return socket_.get_executor(); }
    /// The far end's IP address; empty once the socket is gone.
    std::string peerAddress();

    /// Over TLS, `address` (the key of the peer's) must have a place among the handshakes under way, or the connection
    /// is closed at once.
    void handshake(const std::string& address, Done done);
    /// Sends what is queued, then closes once the other side has: closing with input unread would reset the connection,
    /// and lose the last answer.
    void linger(Done done);
    /// Every pending operation fails.
    void abort();

    template <class Buffers, class Handler>
    void async_read_some(const Buffers& buffers, Handler handler) {
        if (!tls_) return socket_.async_read_some(buffers, std::move(handler));
        asio::mutable_buffer first;
        const auto end = asio::buffer_sequence_end(buffers);
        for (auto next = asio::buffer_sequence_begin(buffers); next != end && first.size() == 0; ++next) first = *next;
        readTls(first, copyable(std::move(handler)), true);
    }

    template <class Buffers, class Handler>
    void async_write_some(const Buffers& buffers, Handler handler) {
        if (!tls_) return socket_.async_write_some(buffers, std::move(handler));
        const std::size_t size = std::min(asio::buffer_size(buffers), maxRecordBytes);
        writeTls(
            [buffers](std::span<char> into) { asio::buffer_copy(asio::buffer(into.data(), into.size()), buffers); },
            size, copyable(std::move(handler)), true);
    }

    /// `owner` holds this transport; the writes that it starts by itself hold `owner` until they complete.
    void startLink(std::weak_ptr<const void> owner) { owner_ = std::move(owner); }
    /// Queues `head` (copied) and then `body` (shared, not copied).
    void send(std::string_view head, const Outgoing& body);
    /// Queued but not yet taken by the socket.
    std::size_t unsentBytes() const { return unsentBytes_; }

    /// What has come in, without waiting: valid until the next call on this thread. Empty with `would_block` when
    /// nothing has, and with another error once the stream has ended or failed. `isAll` is set when there is most
    /// likely nothing more for now, so that asking again would only cost a call.
    std::span<char> receive(ErrorCode& error, bool& isAll);
    /// Calls `handler(ErrorCode)` once `receive` has something to tell; `receive` must have told `would_block` first.
    template <class Handler>
    void awaitBytes(Handler handler) {
        socket_.async_wait(isReadWaitingToWrite_ ? Socket::wait_write : Socket::wait_read, std::move(handler));
    }

private:
    using Transferred = std::function<void(ErrorCode, std::size_t)>;
    using Fill = std::function<void(std::span<char>)>;

    /// A queued write: a short head of its own, then a body that may be shared with other links.
    struct Piece {
        static constexpr std::size_t maxHeadBytes = 14;

        std::array<char, maxHeadBytes> head;
        std::uint8_t headBytes = 0;
        Outgoing body;
        std::size_t sent = 0;  ///< of head and body together

        std::size_t size() const { return headBytes + body->size(); }
    };

    template <class Handler>
    static auto copyable(Handler handler) {
        return [shared = std::make_shared<Handler>(std::move(handler))](auto... results) { (*shared)(results...); };
    }

    void flush();
    void flushPlain();
    /// What the socket took of `parts` without waiting; empty once it has failed.
    std::optional<std::size_t> sendNow(std::span<iovec> parts);
    void flushTls();
    /// Copies the first `size` unsent bytes into `into`.
    void gather(std::span<char> into);
    void consume(std::size_t sent);
    /// Drops what is queued, and sends nothing more.
    void fail();
    void drain(Done done);
    /// Calls `done` once the socket is ready for what TLS asked for: at once with an error when it failed instead.
    void awaitTls(TlsSession::Step step, Done done);
    /// Takes the handshake's next step in the turn of `address` (the peer's key) on the loop, never within the call.
    void handshakeTls(const std::string& address, Done done);
    /// Closes the connection unless `address` may start a handshake now.
    void startTls(const std::string& address, Done done);
    void readTls(asio::mutable_buffer buffer, Transferred done, bool isFirst);
    std::span<char> receiveTls(std::span<char> input, ErrorCode& error);
    void writeTls(Fill fill, std::size_t size, Transferred done, bool isFirst);

    Socket socket_;
    std::unique_ptr<TlsSession> tls_;
    std::weak_ptr<const void> owner_;
    LeanQueue<Piece> unsent_;
    std::size_t unsentBytes_ = 0;
    /// Of a TLS write that waits, which must be asked again with the same bytes.
    std::size_t retryBytes_ = 0;
    bool isWaiting_ = false;             ///< for the socket to take more
    bool isBroken_ = false;              ///< a write failed: nothing more is sent
    bool isReadWaitingToWrite_ = false;  ///< TLS must write before it can read on
    Done afterFlush_;                    ///< a linger that waits for the queue
};

}  // namespace vantorra::server
