#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "server/Core.h"
#include "server/net/LinkLimits.h"

namespace vantorra::server {

struct ServerOptions {
    /// "host:port" or "[IPv6]:port"; port 0 takes any free one.
    std::string listen = "127.0.0.1:8750";
    /// PEM files; TLS is spoken when they are given.
    std::string certificateFile;
    std::string keyFile;
    CoreOptions core;
    LinkLimits limits;
    /// The threads that serve the sockets, the first of which also runs the core; 0 takes one for each core that the
    /// process may use.
    int threads = 0;
    /// Called from the disk thread too.
    std::function<void(LogLevel, std::string_view)> log;
};

/// The core behind one port, for HTTP and WebSocket alike. The core runs on the thread that calls `run`; the sockets
/// are shared out over it and the others.
class Server {
public:
    /// Listens from here on. Throws `std::runtime_error`, with one clear line, when it cannot.
    explicit Server(ServerOptions options);
    ~Server();

    /// "http(s)://host:port", with the port that was taken.
    std::string url() const;

    /// Makes SIGTERM and SIGINT stop the server.
    void stopOnSignals();
    /// Serves until stopped; by its return every request that was taken on has been carried out.
    void run();
    /// May be called from any thread.
    void stop();

private:
    class Loop;

    std::unique_ptr<Loop> loop_;
};

}  // namespace vantorra::server
