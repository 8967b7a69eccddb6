/*
 * Runs the server's core inside the client's process, with links and HTTP that pass messages
 * through memory. What the server sends waits in an inbox until the client polls, so the client's
 * callbacks do not run in the middle of a server call. `FrameHost` gives the core its time, random
 * bytes and background work. In each update it first runs the jobs posted to it, and then the core
 * ticks.
 */
#include "app/EmbeddedServer.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/device/Random.h"
#include "server/Connection.h"
#include "server/DiskThread.h"
#include "server/SecureRandom.h"

namespace vantorra {
namespace {

/// Both ends of a link: the client's `Link`, and the core's `Peer`.
class InProcessLink final : public Link {
public:
    InProcessLink(server::Core& core, std::string address) : core_(core), address_(std::move(address)) {}

    void open() override {
        // Opening again starts afresh, without the old connection or its unread events.
        close();
        // Set before the connection is built, so that anything it sends while being built is kept,
        // behind the `Opened` event.
        inbox_.isOpen = true;
        inbox_.events.push_back({Event::Kind::Opened});
        connection_.emplace(core_, inbox_, address_);
    }

    void send(std::string message) override {
        if (inbox_.isOpen) connection_->receive(message);
    }

    void close() override {
        // Shut first, so that nothing the connection sends as it is destroyed is queued. Closing
        // from this side therefore yields no `Closed` event.
        inbox_.isOpen = false;
        inbox_.events.clear();
        connection_.reset();
    }

    std::optional<Event> poll() override {
        if (inbox_.events.empty()) return std::nullopt;
        Event event = std::move(inbox_.events.front());
        inbox_.events.pop_front();
        // After a close by the server the connection lives on until the client reads the event,
        // because the server may close in the middle of a call into that connection. The event was
        // moved out above, since `close` clears the queue.
        if (event.kind == Event::Kind::Closed) close();
        return event;
    }

private:
    struct Inbox final : server::Peer {
        void send(const server::Outgoing& message) override {
            if (isOpen) events.push_back({Event::Kind::Message, *message});
        }
        void close() override {
            // A second close adds no second event. Messages queued earlier are still read before
            // this one.
            if (std::exchange(isOpen, false)) events.push_back({Event::Kind::Closed, "closed by the server"});
        }

        std::deque<Event> events;
        bool isOpen = false;
    };

    server::Core& core_;
    std::string address_;
    Inbox inbox_;
    // Declared after the inbox it refers to, so it is destroyed first.
    std::optional<server::Connection> connection_;
};

class InProcessHttp final : public Http {
public:
    explicit InProcessHttp(server::WebServices& web) : web_(web) {}

    void send(wire::HttpRequest request, wire::HttpCallback onResponse) override {
        // Even an immediate answer waits for `poll`. The inbox is held weakly, so an answer that
        // comes after this object is gone is dropped.
        web_.handle(std::move(request),
                    [inbox = std::weak_ptr(inbox_), onResponse = std::move(onResponse)](wire::HttpResponse response) {
                        if (const auto answers = inbox.lock()) answers->push_back({onResponse, std::move(response)});
                    });
    }

    void poll() override {
        if (inbox_->empty()) return;
        // The queue is emptied before the callbacks run: a request sent from one may be answered
        // at once, and that answer goes into the new queue for the next poll.
        for (Answer& answer : std::exchange(*inbox_, {})) answer.onResponse(std::move(answer.response));
    }

private:
    struct Answer {
        wire::HttpCallback onResponse;
        wire::HttpResponse response;
    };

    server::WebServices& web_;
    std::shared_ptr<std::vector<Answer>> inbox_ = std::make_shared<std::vector<Answer>>();
};

}  // namespace

/// Makes the frame loop the core's thread.
class EmbeddedServer::FrameHost final : public server::Host {
public:
    FrameHost(const Clock& clock, Log log, std::optional<std::uint64_t> seed) : clock_(clock), log_(std::move(log)) {
        // With a seed the random bytes repeat and there are no workers, so disk and side jobs run
        // at once in the caller.
        if (seed) {
            random_.emplace(*seed);
        } else {
            disk_.emplace();
            aside_.emplace();
        }
    }

    void update(std::chrono::microseconds elapsed) {
        // Only this method writes the value, so a separate load and store lose nothing; it is
        // atomic for readers on other threads.
        uptime_ = uptime_.load() + elapsed;
        // The lock is released before the jobs run, so a job may post another, which then waits
        // for the next update.
        for (const Job& job : takePosted()) job();
    }

    void finishDiskWork() {
        if (aside_) aside_->finish();
        if (disk_) disk_->finish();
    }

    std::chrono::milliseconds uptime() const override {
        // Rounded down only when read, so fractions are not lost: three frames of 16,667 µs make
        // 50,001 µs and read as 50 ms, not 48.
        return std::chrono::duration_cast<std::chrono::milliseconds>(uptime_.load());
    }

    std::chrono::system_clock::time_point now() const override { return clock_.now(); }

    void fillRandom(std::span<std::uint8_t> bytes) override {
        if (!random_) return server::fillSecureRandom(bytes);
        for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>((*random_)());
    }

    void runOnDisk(Job job) override {
        if (disk_)
            disk_->run(std::move(job));
        else
            job();
    }

    void runAside(Job job) override {
        if (aside_)
            aside_->run(std::move(job));
        else
            job();
    }

    void post(Job job) override {
        const std::lock_guard lock(mutex_);
        posted_.push_back(std::move(job));
    }

    /// By way of the frame loop, since the log belongs to its thread.
    void log(server::LogLevel level, std::string_view message) override {
        // The text is copied because the job runs after the caller's view may have ended.
        post([this, level, line = std::string(message)] {
            switch (level) {
                case server::LogLevel::Info: return log_.info("server: {}", line);
                case server::LogLevel::Warning: return log_.warning("server: {}", line);
                case server::LogLevel::Error: return log_.error("server: {}", line);
            }
        });
    }

private:
    std::vector<Job> takePosted() {
        const std::lock_guard lock(mutex_);
        return std::exchange(posted_, {});
    }

    const Clock& clock_;
    Log log_;
    std::atomic<std::chrono::microseconds> uptime_{};
    std::mutex mutex_;
    std::vector<Job> posted_;
    std::optional<Random> random_;
    std::optional<server::DiskThread> disk_;
    std::optional<server::DiskThread> aside_;
};

EmbeddedServer::EmbeddedServer(const Clock& clock, Log log, Options options)
    : host_(std::make_unique<FrameHost>(clock, std::move(log), options.seed)), core_(*host_, std::move(options.core)) {}

EmbeddedServer::~EmbeddedServer() {
    // Runs before the members are destroyed, so background jobs end while the core and the host
    // still exist. What they post is no longer run, as no update follows.
    host_->finishDiskWork();
}

void EmbeddedServer::update(std::chrono::microseconds elapsed) {
    host_->update(elapsed);
    core_.tick();
}

// The link refers to the core, so it must not outlive this server; the same holds for what
// `makeHttp` returns.
std::unique_ptr<Link> EmbeddedServer::makeLink(std::string address) {
    return std::make_unique<InProcessLink>(core_, std::move(address));
}

std::unique_ptr<Http> EmbeddedServer::makeHttp() {
    return std::make_unique<InProcessHttp>(core_.web());
}

}  // namespace vantorra
