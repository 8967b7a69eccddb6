#pragma once

#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "server/Host.h"
#include "server/WebServices.h"
#include "wire/Http.h"
#include "wire/Value.h"

namespace vantorra::test {

/// Runs the web services' disk and aside work at once, or holds it back until it is let go, so that a test can fill
/// their queues as a flood would while the disk is slow.
class QueuedHost final : public server::Host {
public:
    std::chrono::milliseconds uptime() const override { return elapsed; }
    std::chrono::system_clock::time_point now() const override;
    void fillRandom(std::span<std::uint8_t> bytes) override;
    void runOnDisk(Job job) override {
        ++diskJobs;
        hold(isDiskHeld, disk_, std::move(job));
    }
    void runAside(Job job) override { hold(isAsideHeld, aside_, std::move(job)); }
    void post(Job job) override { posted_.push_back(std::move(job)); }
    void log(server::LogLevel, std::string_view) override {}

    /// Runs what was held and what it leads to, until nothing is left or held.
    void settle();

    bool isDiskHeld = false;
    bool isAsideHeld = false;
    std::chrono::milliseconds elapsed{};
    /// How many jobs were given to the disk.
    int diskJobs = 0;

private:
    void hold(bool isHeld, std::deque<Job>& queue, Job job);

    std::deque<Job> disk_;
    std::deque<Job> aside_;
    std::deque<Job> posted_;
    std::mt19937_64 random_{1};
};

/// The web services on a `QueuedHost`, and requests from addresses of a test's choosing.
class QueuedWeb {
public:
    using Answer = std::shared_ptr<std::optional<wire::HttpResponse>>;

    explicit QueuedWeb(server::WebOptions options = {.passwordCost = 1});

    /// The answer comes once the host settles, or at once when the request is turned away.
    Answer send(std::string_view method, std::string_view path, const wire::Value& body, const std::string& address,
                const std::string& ticket = "");
    Answer post(std::string_view path, const wire::Value& body, const std::string& address,
                const std::string& ticket = "") {
        return send("POST", path, body, address, ticket);
    }
    Answer signIn(const std::string& email, const std::string& password, const std::string& address,
                  const std::string& name = "");
    Answer logIn(const std::string& device, const std::string& address);

    /// Settles the host and reads the answer's body; its "error" is empty on success.
    wire::Value settled(const Answer& answer);
    /// The account's ticket, after a settled login.
    std::string ticketOf(const std::string& device, const std::string& address);
    int balance(const std::string& ticket, const std::string& address);

    /// The error of an answer that has come; "pending" while it waits.
    static std::string errorOf(const Answer& answer);

    QueuedHost host;
    std::unique_ptr<server::WebServices> web;
    /// Every answer, in the order they came.
    std::vector<Answer> answered;
};

}  // namespace vantorra::test
