/*
 * Runs WebSocket connections, plain or over TLS, on one `io_context` that moves only while `poll`
 * or `runFor` drives it. Each connection is a `Channel` that resolves, connects, secures and
 * upgrades, one step started by the completion of the one before, and then reads and writes side
 * by side. Pending completions share ownership of their channel, so it can finish sending after
 * its user has let go. The phase decides whether a message is still sent, read or reported.
 */
#include "platform/desktop/WebSocketClient.h"

#include <cstdio>
#include <optional>
#include <queue>
#include <utility>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "platform/desktop/TlsCurves.h"
#include "wire/Protocol.h"

namespace vantorra {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::ip::tcp;
using ErrorCode = boost::system::error_code;
using Kind = Link::Event::Kind;
using PlainStream = asio::basic_stream_socket<tcp, asio::io_context::executor_type>;
using TlsStream = asio::ssl::stream<PlainStream>;

constexpr std::chrono::seconds closeLimit{2};
constexpr std::chrono::milliseconds closeLimitAtExit{300};

template <class Stream>
class Channel final : public WebSocket, public std::enable_shared_from_this<Channel<Stream>> {
public:
    template <class... Tls>
    Channel(asio::io_context& io, LinkAddress address, WebSocketClient::EventHandler onEvent, Tls&... tls)
        : address_(std::move(address)), onEvent_(std::move(onEvent)), resolver_(io), stream_(io, tls...), timer_(io) {
        // A longer message fails the read, and so ends the connection through `fail`.
        stream_.read_message_max(wire::serverMessageLimits.maxBytes);
        stream_.auto_fragment(false);
    }

    void start() {
        resolver_.async_resolve(address_.host, address_.port, tcp::resolver::numeric_service, then(&Channel::connect));
    }

    void send(std::string message) override {
        if (phase_ != Phase::Open) return;
        unsent_.push(std::move(message));
        // Only one write may be under way on a stream. A size of 1 means that none was: of three
        // messages sent in a row the first starts writing, and `written` takes up the other two in
        // order.
        if (unsent_.size() == 1) write();
    }

    void close() override {
        if (phase_ == Phase::Opening) abort();
        if (phase_ != Phase::Open) return;
        phase_ = Phase::Closing;
        timer_.expires_after(closeLimit);
        // Runs on cancellation too, as the error is not looked at; by then the channel is Closed,
        // and a second `abort` changes nothing.
        timer_.async_wait([self = this->shared_from_this()](ErrorCode) { self->abort(); });
        if (unsent_.empty()) sayGoodbye();
    }

private:
    // Moves only forward, though Opening and Open may go straight to Closed.
    enum class Phase { Opening, Open, Closing, Closed };

    /// The completion that goes on with `step`, unless the operation failed or the channel has been closed.
    template <class... Results>
    auto then(void (Channel::*step)(Results...)) {
        // Holding `self` keeps the channel alive until the operation completes. The phase is
        // checked even on success, since a completion may already be queued when `abort` runs.
        return [self = this->shared_from_this(), step](ErrorCode error, Results... results) {
            if (error)
                self->fail(error);
            else if (self->phase_ != Phase::Closed)
                (*self.*step)(results...);
        };
    }

    void connect(const tcp::resolver::results_type& endpoints) {
        asio::async_connect(socket(), endpoints, then(&Channel::secure));
    }

    void secure(const tcp::endpoint&) {
        ErrorCode ignored;
        socket().set_option(tcp::no_delay(true), ignored);
        if constexpr (std::is_same_v<Stream, TlsStream>) {
            TlsStream& tls = stream_.next_layer();
            tls.set_verify_mode(asio::ssl::verify_peer);
            tls.set_verify_callback(asio::ssl::host_name_verification(address_.host));
            ErrorCode isName;
            asio::ip::make_address(address_.host, isName);
            // The server name extension carries names, not IP addresses, so a host that parses as
            // an address is left out. It must be set before the handshake.
            if (isName) SSL_set_tlsext_host_name(tls.native_handle(), address_.host.c_str());
            tls.async_handshake(asio::ssl::stream_base::client, then(&Channel::upgrade));
        } else {
            upgrade();
        }
    }

    void upgrade() { stream_.async_handshake(address_.authority, address_.path, then(&Channel::opened)); }

    void opened() {
        // Set before the handler is called, as `send` would drop a message that the handler sends
        // at once.
        phase_ = Phase::Open;
        read();
        onEvent_({Kind::Opened});
    }

    void read() { stream_.async_read(buffer_, then(&Channel::received)); }

    void received(std::size_t) {
        if (phase_ != Phase::Open) return;
        std::string message = beast::buffers_to_string(buffer_.data());
        buffer_.clear();
        onEvent_({Kind::Message, std::move(message)});
        if (phase_ == Phase::Open) read();
    }

    // The buffer only refers to the string, so the message stays at the front of the queue until
    // `written` pops it; pushing others behind does not move it.
    void write() { stream_.async_write(asio::buffer(unsent_.front()), then(&Channel::written)); }

    void written(std::size_t) {
        unsent_.pop();
        if (!unsent_.empty())
            write();
        else if (phase_ == Phase::Closing)
            sayGoodbye();
    }

    void sayGoodbye() { stream_.async_close(beast::websocket::close_code::normal, then(&Channel::abort)); }

    void fail(ErrorCode error) {
        // Read before `abort` overwrites the phase. When a connection breaks, a pending read and a
        // pending write may both fail: the first reports Closed, and the second finds the phase
        // Closed and stays silent, as does a failure after our own `close`.
        const bool isAwaited = phase_ == Phase::Opening || phase_ == Phase::Open;
        abort();
        if (isAwaited) onEvent_({Kind::Closed, error.message()});
    }

    // Closing the socket ends its pending operations with an error, and cancelling the timer
    // releases the pointer it holds, so that `runFor` need not wait out the limit.
    void abort() {
        phase_ = Phase::Closed;
        resolver_.cancel();
        timer_.cancel();
        ErrorCode ignored;
        socket().close(ignored);
    }

    PlainStream& socket() { return beast::get_lowest_layer(stream_); }

    LinkAddress address_;
    WebSocketClient::EventHandler onEvent_;
    tcp::resolver resolver_;
    beast::websocket::stream<Stream, /*deflateSupported=*/false> stream_;
    asio::steady_timer timer_;
    beast::flat_buffer buffer_;
    std::queue<std::string> unsent_;  ///< the first is being written
    Phase phase_ = Phase::Opening;
};

template <class Stream, class... Arguments>
std::shared_ptr<WebSocket> startChannel(Arguments&&... arguments) {
    // The shared pointer must exist before `start`, which calls `shared_from_this` for its first
    // completion.
    const auto channel = std::make_shared<Channel<Stream>>(std::forward<Arguments>(arguments)...);
    channel->start();
    return channel;
}

}  // namespace

// `io` comes last and so is destroyed first, dropping unfinished completions and their hold on the
// channels while the TLS context still exists.
struct WebSocketClient::Loop {
    /// Made when first needed: reading the system's authorities takes a while.
    asio::ssl::context& tls() {
        if (tlsContext) return *tlsContext;
        tlsContext.emplace(asio::ssl::context::tls_client);
        SSL_CTX_set_min_proto_version(tlsContext->native_handle(), TLS1_2_VERSION);
        SSL_CTX_set1_groups_list(tlsContext->native_handle(), tlsCurves);
        ErrorCode ignored;  // with no authority loaded every handshake fails, and says why
        if (caFile.empty())
            tlsContext->set_default_verify_paths(ignored);
        else
            tlsContext->load_verify_file(caFile, ignored);
        return *tlsContext;
    }

    std::string caFile;
    std::optional<asio::ssl::context> tlsContext;
    asio::io_context io{1};
};

WebSocketClient::WebSocketClient(std::string caFile) : loop_(std::make_unique<Loop>()) {
    loop_->caFile = std::move(caFile);
}

WebSocketClient::~WebSocketClient() {
    try {
        runFor(closeLimitAtExit);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "The last messages were not sent: %s\n", error.what());
    }
}

std::shared_ptr<WebSocket> WebSocketClient::connect(const LinkAddress& address, EventHandler onEvent) {
    if (address.isSecure) return startChannel<TlsStream>(loop_->io, address, std::move(onEvent), loop_->tls());
    return startChannel<PlainStream>(loop_->io, address, std::move(onEvent));
}

void WebSocketClient::poll() {
    // A context that ran out of work counts as stopped and would do nothing until restarted. It
    // must not be restarted while it runs, so an event handler may not call `poll` or `runFor`.
    loop_->io.restart();
    loop_->io.poll();
}

void WebSocketClient::runFor(std::chrono::steady_clock::duration duration) {
    loop_->io.restart();
    loop_->io.run_for(duration);
}

}  // namespace vantorra
