#include "server/net/Server.h"

#include <algorithm>
#include <charconv>
#include <csignal>
#include <optional>
#include <stdexcept>

#include <boost/asio/post.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/ssl/context.hpp>
#include <fmt/core.h>
#include <malloc.h>

#include "server/DiskThread.h"
#include "server/SecureRandom.h"
#include "server/net/Channel.h"

namespace vantorra::server {
namespace {

using asio::ip::tcp;

constexpr const char* tls12Suites =
    "ECDHE-ECDSA-AES128-GCM-SHA256:ECDHE-RSA-AES128-GCM-SHA256:ECDHE-ECDSA-AES256-GCM-SHA384:"
    "ECDHE-RSA-AES256-GCM-SHA384:ECDHE-ECDSA-CHACHA20-POLY1305:ECDHE-RSA-CHACHA20-POLY1305";
constexpr const char* tls13Suites = "TLS_AES_128_GCM_SHA256:TLS_AES_256_GCM_SHA384:TLS_CHACHA20_POLY1305_SHA256";

/// The allocator keeps what closed links freed; this many closing since the last return hands it back.
constexpr std::size_t linksClosedBeforeTrim = 256;

tcp::endpoint resolve(asio::io_context& io, const std::string& address) {
    const std::size_t colon = address.rfind(':');
    const char* const end = address.data() + address.size();
    std::uint16_t port = 0;
    if (colon == std::string::npos || colon == 0 ||
        std::from_chars(&address[colon + 1], end, port) != std::from_chars_result{end, {}})
        throw std::runtime_error(fmt::format("cannot listen on {}: expected HOST:PORT", address));
    std::string host = address.substr(0, colon);
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
    return *tcp::resolver(io).resolve(host, std::to_string(port), tcp::resolver::numeric_service).begin();
}

tcp::acceptor listenOn(asio::io_context& io, const std::string& address) {
    try {
        return {io, resolve(io, address)};
    } catch (const boost::system::system_error& fault) {
        throw std::runtime_error(fmt::format("cannot listen on {}: {}", address, fault.code().message()));
    }
}

std::optional<asio::ssl::context> loadTls(const ServerOptions& options) {
    if (options.certificateFile.empty() && options.keyFile.empty()) return std::nullopt;
    asio::ssl::context tls(asio::ssl::context::tls_server);
    SSL_CTX* const context = tls.native_handle();
    SSL_CTX_set_min_proto_version(context, TLS1_2_VERSION);
    // Forward-secret key exchange and authenticated encryption only; TLS 1.3 knows no other kind.
    SSL_CTX_set_cipher_list(context, tls12Suites);
    SSL_CTX_set_ciphersuites(context, tls13Suites);
    SSL_CTX_set_options(context, SSL_OP_CIPHER_SERVER_PREFERENCE | SSL_OP_NO_RENEGOTIATION);
    // An idle link then holds no record buffers, which are most of what it costs.
    SSL_CTX_set_mode(context, SSL_MODE_RELEASE_BUFFERS);
    ErrorCode error;
    if (tls.use_certificate_chain_file(options.certificateFile, error))
        throw std::runtime_error(fmt::format("cannot read a PEM certificate from {}", options.certificateFile));
    if (tls.use_private_key_file(options.keyFile, asio::ssl::context::pem, error) ||
        SSL_CTX_check_private_key(context) != 1)
        throw std::runtime_error(fmt::format("cannot read the certificate's PEM key from {}", options.keyFile));
    return tls;
}

/// Makes the event loop the core's thread.
class LoopHost final : public Host {
public:
    LoopHost(asio::io_context& io, std::function<void(LogLevel, std::string_view)> log)
        : io_(io), log_(std::move(log)) {}

    std::chrono::milliseconds uptime() const override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_);
    }
    std::chrono::system_clock::time_point now() const override { return std::chrono::system_clock::now(); }
    void fillRandom(std::span<std::uint8_t> bytes) override { fillSecureRandom(bytes); }
    void runOnDisk(Job job) override { disk_.run(std::move(job)); }
    void runAside(Job job) override { aside_.run(std::move(job)); }
    void post(Job job) override { asio::post(io_, std::move(job)); }
    void log(LogLevel level, std::string_view message) override {
        if (log_) log_(level, message);
    }

    void finishDiskWork() {
        aside_.finish();
        disk_.finish();
    }

private:
    asio::io_context& io_;
    std::function<void(LogLevel, std::string_view)> log_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    DiskThread disk_;
    DiskThread aside_;
};

}  // namespace

class Server::Loop {
public:
    explicit Loop(ServerOptions options)
        : tls_(loadTls(options)),
          acceptor_(listenOn(io_, options.listen)),
          address_(acceptor_.local_endpoint()),
          host_(io_, std::move(options.log)),
          core_(host_, std::move(options.core)),
          site_{core_, std::bind_front(&WebServices::handle, &core_.web()), options.limits} {}

    ~Loop() { host_.finishDiskWork(); }

    std::string url() const {
        const std::string host = address_.address().to_string();
        return fmt::format("{}://{}:{}", tls_ ? "https" : "http", address_.address().is_v6() ? "[" + host + "]" : host,
                           address_.port());
    }

    void stopOnSignals() {
        signals_.add(SIGTERM);
        signals_.add(SIGINT);
        signals_.async_wait([this](ErrorCode cancelled, int) {
            if (!cancelled) stop();
        });
    }

    void run() {
        accept();
        tick();
        io_.run();
    }

    void stop() {
        asio::post(io_, [this] {
            if (!acceptor_.is_open()) return;
            acceptor_.close();
            signals_.cancel();
            for (Channel* channel : site_.channels) channel->stop();
        });
    }

private:
    void accept() {
        acceptor_.async_accept(io_.get_executor(), [this](ErrorCode error, Socket socket) {
            if (!acceptor_.is_open()) return;
            if (error) {
                host_.log(LogLevel::Warning, "cannot accept a connection: " + error.message());
                isAcceptPaused_ = true;  // out of descriptors, most likely: trying again at once would spin
                return;
            }
            startHttpChannel(site_, Transport(std::move(socket), tls_ ? &*tls_ : nullptr));
            accept();
        });
    }

    /// Also keeps the loop running for as long as a channel waits for the disk.
    void tick() {
        ticker_.expires_after(Core::tickInterval);
        ticker_.async_wait([this](ErrorCode) {
            core_.tick();
            giveBackMemory();
            if (acceptor_.is_open() && std::exchange(isAcceptPaused_, false)) accept();
            if (acceptor_.is_open() || !site_.channels.empty()) tick();
        });
    }

    void giveBackMemory() {
        const std::size_t open = site_.channels.size();
        channelsSinceTrim_ = std::max(channelsSinceTrim_, open);
        if (channelsSinceTrim_ - open < linksClosedBeforeTrim) return;
        malloc_trim(0);
        channelsSinceTrim_ = open;
    }

    /// Other threads only post to it, so its sockets need no locks.
    asio::io_context io_{BOOST_ASIO_CONCURRENCY_HINT_UNSAFE_IO};
    std::optional<asio::ssl::context> tls_;
    tcp::acceptor acceptor_;
    tcp::endpoint address_;
    LoopHost host_;
    Core core_;
    Site site_;
    asio::steady_timer ticker_{io_};
    asio::signal_set signals_{io_};
    bool isAcceptPaused_ = false;
    std::size_t channelsSinceTrim_ = 0;  ///< the most that were open since memory was last given back
};

Server::Server(ServerOptions options) : loop_(std::make_unique<Loop>(std::move(options))) {}

Server::~Server() = default;

std::string Server::url() const {
    return loop_->url();
}

void Server::stopOnSignals() {
    loop_->stopOnSignals();
}

void Server::run() {
    loop_->run();
}

void Server::stop() {
    loop_->stop();
}

}  // namespace vantorra::server
