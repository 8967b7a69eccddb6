#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/role.hpp>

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
class Transport {
public:
    using executor_type = Socket::executor_type;
    using Done = std::function<void(ErrorCode)>;

    /// Plain when `tls` is null.
    Transport(Socket socket, asio::ssl::context* tls);
    Transport(Transport&&) noexcept;
    ~Transport();

    executor_type get_executor() { return plain_.get_executor(); }
    /// The far end's IP address; empty once the socket is gone.
    std::string peerAddress();

    void handshake(Done done);
    /// Closes once the other side has: closing with input unread would reset the connection, and lose the last answer.
    void linger(Done done);
    /// Every pending operation fails.
    void abort();

    template <class Buffers, class Handler>
    void async_read_some(const Buffers& buffers, Handler handler) {
        if (!tls_) return plain_.async_read_some(buffers, std::move(handler));
        asio::mutable_buffer first;
        const auto end = asio::buffer_sequence_end(buffers);
        for (auto next = asio::buffer_sequence_begin(buffers); next != end && first.size() == 0; ++next) first = *next;
        readTls(first, copyable(std::move(handler)));
    }

    template <class Buffers, class Handler>
    void async_write_some(const Buffers& buffers, Handler handler) {
        if (!tls_) return plain_.async_write_some(buffers, std::move(handler));
        asio::buffer_copy(prepareRecord(asio::buffer_size(buffers)), buffers);
        writeRecord(copyable(std::move(handler)));
    }

    template <class Handler>
    friend void async_teardown(boost::beast::role_type, Transport& transport, Handler&& handler) {
        transport.linger(copyable(std::forward<Handler>(handler)));
    }

    friend void beast_close_socket(Transport& transport) { transport.abort(); }

private:
    using Transferred = std::function<void(ErrorCode, std::size_t)>;
    struct Tls;

    template <class Handler>
    static auto copyable(Handler handler) {
        return [shared = std::make_shared<Handler>(std::move(handler))](auto... results) { (*shared)(results...); };
    }

    Socket& socket();
    void drain(Done done);
    void readTls(asio::mutable_buffer buffer, Transferred done);
    asio::mutable_buffer prepareRecord(std::size_t size);
    void writeRecord(Transferred done);

    Socket plain_;  ///< moved into `tls_` when there is one
    std::unique_ptr<Tls> tls_;
};

}  // namespace vantorra::server
