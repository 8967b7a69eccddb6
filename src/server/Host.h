#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

namespace vantorra::server {

enum class LogLevel { Info, Warning, Error };

/// What the core needs of the program that runs it: the game, the simulator or `vantorra-server`.
///
/// The core lives on one thread. Its disk work runs, job after job, on a second one (or inline, in the simulator), and
/// slow computations on others, so that they hold up neither. The host finishes that work, the aside before the
/// disk's, before the core is destroyed. Every function here may be called from any of these threads.
class Host {
public:
    using Job = std::function<void()>;

    virtual ~Host() = default;

    /// Never runs backwards; for time-outs.
    virtual std::chrono::milliseconds uptime() const = 0;
    /// The calendar time; for whatever is stored or shown.
    virtual std::chrono::system_clock::time_point now() const = 0;

    /// Fit for secrets on a real host, and seeded in the simulator.
    virtual void fillRandom(std::span<std::uint8_t> bytes) = 0;

    /// Runs `job` on the disk thread, after those given before it. It must not throw.
    virtual void runOnDisk(Job job) = 0;
    /// Runs `job` off both the core's and the disk's thread (or inline, in the simulator), started after those given
    /// before it, and maybe beside them. It must not throw.
    virtual void runAside(Job job) = 0;
    /// Runs `job` on the core's thread, after those given before it, and never from inside this call.
    virtual void post(Job job) = 0;

    virtual void log(LogLevel level, std::string_view message) = 0;
};

}  // namespace vantorra::server
