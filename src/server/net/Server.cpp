#include "server/net/Server.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <filesystem>
#include <iterator>
#include <limits>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include <boost/asio/post.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/ssl/context.hpp>
#include <fmt/core.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/DiskThread.h"
#include "server/SecureRandom.h"
#include "server/net/AddressKey.h"
#include "server/net/Channel.h"
#include "server/net/FreePages.h"
#include "server/net/KeyExchange.h"
#include "server/net/Lane.h"
#include "server/net/TlsSession.h"

namespace vantorra::server {
namespace {

using asio::ip::tcp;

/// Connections taken at one wake-up of the accepting thread, before it lets the others of its loop run.
constexpr int acceptsAWake = 64;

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
        tcp::acceptor acceptor(io, resolve(io, address));
        // Its connections are taken by the kernel's own call, which must not wait.
        acceptor.native_non_blocking(true);
        return acceptor;
    } catch (const boost::system::system_error& fault) {
        throw std::runtime_error(fmt::format("cannot listen on {}: {}", address, fault.code().message()));
    }
}

std::optional<asio::ssl::context> loadTls(const ServerOptions& options) {
    if (options.certificateFile.empty() && options.keyFile.empty()) return std::nullopt;
    asio::ssl::context tls(asio::ssl::context::tls_server);
    SSL_CTX* const context = tls.native_handle();
    TlsSession::configure(*context, options.limits);
    takeCheapKeyExchangesOnly(*context);
    ErrorCode error;
    if (tls.use_certificate_chain_file(options.certificateFile, error))
        throw std::runtime_error(fmt::format("cannot read a PEM certificate from {}", options.certificateFile));
    if (tls.use_private_key_file(options.keyFile, asio::ssl::context::pem, error) ||
        SSL_CTX_check_private_key(context) != 1)
        throw std::runtime_error(fmt::format("cannot read the certificate's PEM key from {}", options.keyFile));
    return tls;
}

std::optional<std::size_t> descriptorLimit() {
    rlimit descriptors{};
    if (getrlimit(RLIMIT_NOFILE, &descriptors) != 0 || descriptors.rlim_cur == RLIM_INFINITY) return std::nullopt;
    return static_cast<std::size_t>(descriptors.rlim_cur);
}

/// How many connections may be open before the last descriptors are kept for new addresses: the program's own files
/// and a share of the limit stay over.
std::size_t crowdedAt(const LinkLimits& limits) {
    constexpr std::size_t leastReserve = 64;
    constexpr std::size_t reserveShare = 8;
    if (limits.crowdedAt > 0) return limits.crowdedAt;
    const auto limit = descriptorLimit();
    if (!limit) return std::numeric_limits<std::size_t>::max();
    const std::size_t reserve = std::max(leastReserve, *limit / reserveShare);
    return *limit > 2 * reserve ? *limit - reserve : *limit / 2;
}

/// How many connections may be open at all: what the program holds already, what each thread's loop takes, and some to
/// spare for the files that it opens now and then stay over.
std::size_t fullAt(const LinkLimits& limits, int threads) {
    constexpr std::size_t eachLoop = 4;
    constexpr std::size_t spare = 32;
    if (limits.fullAt > 0) return limits.fullAt;
    const auto limit = descriptorLimit();
    if (!limit) return std::numeric_limits<std::size_t>::max();
    std::error_code unreadable;
    const auto open =
        static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/fd", unreadable), {}));
    const std::size_t own = open + eachLoop * static_cast<std::size_t>(threads) + spare;
    return *limit > 2 * own ? *limit - own : *limit / 2;
}

int usableCores() {
    cpu_set_t cores;
    return sched_getaffinity(0, sizeof cores, &cores) == 0 ? std::max(CPU_COUNT(&cores), 1) : 1;
}

/// As many as asked for, or, with more than one core, a thread of sockets for each and the core's thread besides: the
/// rooms take little of a core, so the core's thread shares one with sockets rather than leaving a core's sockets
/// unserved.
int socketThreadsFor(const ServerOptions& options) {
    const int cores = usableCores();
    return options.threads > 0 ? options.threads : cores > 1 ? cores + 1 : 1;
}

/// Hands an answer that the core gives back to the thread of the request's socket, so that the channel that waits for
/// it is neither run nor let go of on any other.
class AnswerOn {
public:
    AnswerOn(asio::io_context::executor_type executor, wire::HttpCallback respond)
        : held_(std::make_shared<Held>(executor, std::move(respond))) {}

    void operator()(wire::HttpResponse answer) const {
        if (!held_->respond) return;
        asio::post(held_->executor, [respond = std::exchange(held_->respond, {}),
                                     answer = std::move(answer)]() mutable { respond(std::move(answer)); });
    }

private:
    struct Held {
        Held(asio::io_context::executor_type executor, wire::HttpCallback respond)
            : executor(executor), respond(std::move(respond)) {}
        ~Held() {
            if (respond) asio::post(executor, [dropped = std::move(respond)] {});
        }

        asio::io_context::executor_type executor;
        wire::HttpCallback respond;
    };

    std::shared_ptr<Held> held_;
};

/// One thread's loop and its share of the sockets.
struct Shard {
    Shard(Gate& gate, asio::io_context& loop, std::function<void(wire::HttpRequest, wire::HttpCallback)> answer,
          LinkLimits limits, Admissions& admissions)
        : loop(loop), lane(gate, loop, limits.maxWaitingBytes), site{lane, std::move(answer), limits, admissions} {}

    asio::io_context& loop;
    Lane lane;
    Site site;
};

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
    DiskThread aside_{DiskThread::computingThreadsFor(usableCores())};
};

}  // namespace

class Server::Loop {
public:
    explicit Loop(ServerOptions options)
        : admissions_(options.limits, crowdedAt(options.limits), fullAt(options.limits, socketThreadsFor(options)),
                      static_cast<std::size_t>(options.core.strangersPerAddress)),
          acceptLoop_(socketThreadsFor(options) > 1 ? newLoop() : nullptr),
          tls_(loadTls(options)),
          acceptor_(listenOn(accepting(), options.listen)),
          address_(acceptor_.local_endpoint()),
          protocol_(address_.protocol()),
          host_(io_, std::move(options.log)),
          core_(host_, std::move(options.core)),
          gate_(core_, io_) {
        const int threads = socketThreadsFor(options);
        for (int i = 0; i < threads; ++i) {
            asio::io_context& loop = i == 0 ? io_ : *loops_.emplace_back(newLoop());
            auto answer = [this, executor = loop.get_executor()](wire::HttpRequest request,
                                                                 wire::HttpCallback respond) {
                asio::post(io_, [this, request = std::move(request),
                                 respond = AnswerOn(executor, std::move(respond))]() mutable {
                    core_.web().handle(std::move(request), respond);
                });
            };
            shards_.push_back(std::make_unique<Shard>(gate_, loop, std::move(answer), options.limits, admissions_));
        }
    }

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
        std::vector<asio::executor_work_guard<asio::io_context::executor_type>> busy;
        std::vector<std::thread> threads;
        for (asio::io_context* loop : otherLoops()) {
            busy.push_back(asio::make_work_guard(*loop));
            threads.emplace_back([loop] { loop->run(); });
        }
        asio::post(accepting(), [this] { accept(); });
        tick();
        io_.run();
        // No channel is left by now, so what the other loops still hold are frames for links that have gone.
        busy.clear();
        for (std::thread& thread : threads) thread.join();
    }

    void stop() {
        asio::post(accepting(), [this] {
            if (!acceptor_.is_open()) return;
            acceptor_.close();
            acceptPause_.cancel();
            // After every socket that this thread handed over, so that each shard stops those too.
            for (const auto& shard : shards_)
                asio::post(shard->loop, [&site = shard->site] {
                    for (Channel* channel : site.channels) channel->stop();
                });
            isListening_.store(false, std::memory_order_release);
            asio::post(io_, [this] {
                signals_.cancel();
                // Answered now, while their channels wait for them.
                core_.web().stop();
            });
        });
    }

private:
    static std::unique_ptr<asio::io_context> newLoop() {
        // Other threads only post to it, so its sockets need no locks.
        return std::make_unique<asio::io_context>(BOOST_ASIO_CONCURRENCY_HINT_UNSAFE_IO);
    }

    /// The core's thread's loop when it is the one thread, and one of its own otherwise, so that neither the core nor
    /// the players' sockets wait behind a flood of connections.
    asio::io_context& accepting() { return acceptLoop_ ? *acceptLoop_ : io_; }

    std::vector<asio::io_context*> otherLoops() const {
        std::vector<asio::io_context*> loops;
        for (const auto& loop : loops_) loops.push_back(loop.get());
        if (acceptLoop_) loops.push_back(acceptLoop_.get());
        return loops;
    }

    /// On the accepting thread. The kernel's own call takes each connection, which then costs nothing more until it is
    /// let in: no socket object, no registration with a loop, no separate call for the peer's address.
    void accept() {
        acceptor_.async_wait(tcp::acceptor::wait_read, [this](ErrorCode error) {
            if (!acceptor_.is_open()) return;
            for (int taken = 0; !error && taken < acceptsAWake; ++taken) {
                tcp::endpoint peer;
                auto size = static_cast<socklen_t>(peer.capacity());
                const int descriptor =
                    ::accept4(acceptor_.native_handle(), peer.data(), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
                if (descriptor < 0) {
                    if (errno == EAGAIN || errno == EWOULDBLOCK) break;
                    // The peer gave up before it was taken, or a signal came.
                    if (errno == ECONNABORTED || errno == EINTR) continue;
                    error = ErrorCode(errno, boost::system::system_category());
                    break;
                }
                peer.resize(size);
                // Refused with no word, which costs the least: the address holds its share already.
                if (auto ticket = admissions_.admit(addressKey(peer.address())))
                    handOver(descriptor, std::move(*ticket));
                else
                    ::close(descriptor);
            }
            if (!error) return accept();
            host_.log(LogLevel::Warning, "cannot accept a connection: " + error.message());
            // Out of descriptors, most likely: trying again at once would spin.
            acceptPause_.expires_after(Core::tickInterval);
            acceptPause_.async_wait([this](ErrorCode cancelled) {
                if (!cancelled && acceptor_.is_open()) accept();
            });
        });
    }

    /// Gives the connection to a shard. Each loop alone touches its sockets, and only its own thread registers them.
    void handOver(int descriptor, Admissions::Ticket ticket) {
        // The core's own thread serves sockets only when it is the one thread: the core is a share of its own.
        const std::size_t others = shards_.size() - 1;
        Shard& shard = *shards_[others == 0 ? 0 : 1 + accepted_++ % others];
        // Posted even to the accepting thread's own shard, so that a shard starts its channels and stops them in order.
        // It is counted as open on its way, so that the loops are not let go of before it has been stopped.
        shard.site.open.fetch_add(1, std::memory_order_relaxed);
        asio::post(shard.loop, [this, &shard, descriptor, ticket = std::move(ticket)]() mutable {
            Socket socket(shard.loop.get_executor());
            ErrorCode failed;
            if (socket.assign(protocol_, descriptor, failed))
                ::close(descriptor);
            else
                startHttpChannel(shard.site, Transport(std::move(socket), tls_ ? &*tls_ : nullptr), std::move(ticket));
            shard.site.open.fetch_sub(1, std::memory_order_release);
        });
    }

    /// Also keeps the loop running for as long as a channel is open, on any thread.
    void tick() {
        ticker_.expires_after(Core::tickInterval);
        ticker_.async_wait([this](ErrorCode) {
            core_.tick();
            giveBackMemory();
            if (isListening_.load(std::memory_order_acquire) || openChannels() > 0) tick();
        });
    }

    std::size_t openChannels() const {
        std::size_t open = 0;
        for (const auto& shard : shards_) open += shard->site.open.load(std::memory_order_acquire);
        return open;
    }

    void giveBackMemory() {
        const std::size_t open = openChannels();
        channelsSinceTrim_ = std::max(channelsSinceTrim_, open);
        if (channelsSinceTrim_ - open < linksClosedBeforeTrim) return;
        handBackFreePages();
        channelsSinceTrim_ = open;
    }

    /// Before all else, so that it outlives every connection.
    Admissions admissions_;
    /// The core's, which other threads only post to.
    asio::io_context io_{BOOST_ASIO_CONCURRENCY_HINT_UNSAFE_IO};
    std::vector<std::unique_ptr<asio::io_context>> loops_;  ///< the other threads'
    std::unique_ptr<asio::io_context> acceptLoop_;          ///< none when the core's thread is the one thread
    std::optional<asio::ssl::context> tls_;
    tcp::acceptor acceptor_;
    tcp::endpoint address_;
    tcp protocol_;
    LoopHost host_;
    Core core_;
    Gate gate_;
    std::vector<std::unique_ptr<Shard>> shards_;  ///< the first on the core's thread
    std::size_t accepted_ = 0;
    asio::steady_timer ticker_{io_};
    asio::signal_set signals_{io_};
    asio::steady_timer acceptPause_{accepting()};
    /// Until the acceptor is closed and every shard told to stop.
    std::atomic<bool> isListening_ = true;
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
