#include "server/Core.h"

#include <algorithm>

#include "server/Connection.h"

namespace vantorra::server {
namespace {

/// Time that the server itself stood still is not held against its clients, whose messages are waiting to be read.
constexpr std::chrono::milliseconds longestSweepStep{1'000};

}  // namespace

Core::Core(Host& host, CoreOptions options)
    : host_(host),
      // The chat is made after the web services, and is reached only from the core's later turns.
      web_(host, std::move(options.web),
           [this](const std::string& sender, const UnheardMessage& message) {
               chat_.answerForBlocker(message.blocker, sender, message.text);
           }),
      rooms_(host, std::bind_front(&WebServices::accountOf, &web_), options.maxUsers, options.linksPerAddress),
      chat_(std::bind_front(&WebServices::hasBlocked, &web_)),
      lastSweep_(host.uptime()),
      bansSeen_(web_.bansVersion()),
      signInLimit_(options.signInLimit),
      strangersPerAddress_(options.strangersPerAddress) {}

void Core::tick() {
    const auto elapsed = host_.uptime() - lastSweep_;
    web_.tick();
    if (elapsed < tickInterval) return;
    lastSweep_ += elapsed;
    silenceClock_ += std::min(elapsed, longestSweepStep);
    for (auto& due = deadlines_.due(silenceClock_); !due.empty();) due.front().link->sweep();
    if (const auto bans = web_.bansVersion(); bans != bansSeen_) {
        bansSeen_ = bans;
        deadlines_.forEach([](Connection& connection) { connection.endIfBanned(); });
    }
}

}  // namespace vantorra::server
