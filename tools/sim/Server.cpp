/*
 * Puts one interface over two kinds of server: a core inside this process, and a running server
 * reached over web sockets and Curl. The caller picks one through the two functions at the end,
 * takes links and HTTP clients from it, and advances it step by step. The core inside simply
 * receives the time that passes, while the remote one polls its sockets and holds the thread until
 * real time has caught up.
 */
#include "sim/Server.h"

#include <thread>

#include "app/EmbeddedServer.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/Files.h"
#include "platform/desktop/WebSocketClient.h"
#include "sim/Failure.h"

namespace vantorra::sim {
namespace {

class SimulatedServer final : public Server {
public:
    SimulatedServer(const Clock& clock, EmbeddedServer::Options options) : core_(clock, Log(), std::move(options)) {}

    std::unique_ptr<Link> makeLink(std::string address) override { return core_.makeLink(std::move(address)); }
    std::unique_ptr<Http> makeHttp() override { return core_.makeHttp(); }
    void advance(std::chrono::milliseconds time) override { core_.update(time); }
    server::BackOffice& backOffice() override { return core_.web().backOffice(); }

private:
    EmbeddedServer core_;
};

class RemoteServer final : public Server {
public:
    RemoteServer(std::string url, const std::string& caFile)
        : url_(std::move(url)), caFile_(caFile), sockets_(caFile) {}

    /// The sockets bring their own address.
    std::unique_ptr<Link> makeLink(std::string /*address*/) override { return sockets_.makeLink(url_); }
    std::unique_ptr<Http> makeHttp() override {
        return std::make_unique<CurlHttp>(CurlHttp::Options{.caFile = caFile_});
    }

    void advance(std::chrono::milliseconds time) override {
        // The deadline grows from the previous deadline, not from the present moment, so work
        // between calls is absorbed: with steps of 50 ms and 20 ms of work, the sleep lasts about
        // 30 ms. If the caller has fallen behind, the sleep returns at once until the steps have
        // caught up.
        reached_ += time;
        sockets_.poll();
        std::this_thread::sleep_until(reached_);
    }

    // Throws instead of returning, so errands that need the operator's view, such as making
    // friends, cannot run on a remote server.
    server::BackOffice& backOffice() override { throw Failure("a real server keeps its accounts to itself"); }

private:
    std::string url_;
    std::string caFile_;
    WebSocketClient sockets_;
    std::chrono::steady_clock::time_point reached_ = std::chrono::steady_clock::now();
};

}  // namespace

std::unique_ptr<Server> simulateServer(const Clock& clock, std::uint64_t seed,
                                       const std::map<std::string, std::string>& titleOverrides) {
    server::TitleData titleData = server::loadTitleData(dataFolder() / "config/title-data.json");
    // An override replaces the file's value for its key, or adds the key if the file has none.
    for (const auto& [key, value] : titleOverrides) titleData[key] = value;
    return std::make_unique<SimulatedServer>(
        clock,
        EmbeddedServer::Options{.core = {.web = {.titleData = std::move(titleData), .passwordCost = 1}}, .seed = seed});
}

std::unique_ptr<Server> connectToServer(const std::string& url, const std::string& caFile) {
    return std::make_unique<RemoteServer>(url, caFile);
}

}  // namespace vantorra::sim
