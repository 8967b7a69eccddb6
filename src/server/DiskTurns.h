#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <string>

#include "server/Host.h"

namespace vantorra::server {

/// The web services' calls that wait for the disk, handed to it a few at a time and an address at a time, so that one
/// address's many calls cannot push another's far back. It belongs to the core's thread.
///
/// Each address's calls run in the order given. The first of each waiting address runs before the second of any.
class DiskTurns {
public:
    /// Enough to keep the disk busy while the core hands it the next, and few enough that a call given a turn now
    /// waits behind little.
    static constexpr int maxRunning = 4;

    explicit DiskTurns(Host& host) : host_(host) {}

    /// Runs `job` on the disk in `address`'s turn.
    void add(const std::string& address, Host::Job job);
    /// Runs the job that `start` makes, at the moment it is handed to the disk, before any call that waits its turn.
    void addFirst(std::function<Host::Job()> start);

    /// Calls given but not yet handed to the disk.
    std::size_t waiting() const { return firsts_.size() + waitingInTurn_; }

private:
    void startSome();

    Host& host_;
    int running_ = 0;
    std::size_t waitingInTurn_ = 0;
    std::deque<std::function<Host::Job()>> firsts_;
    std::map<std::string, std::deque<Host::Job>, std::less<>> byAddress_;
    /// Each address that has a call waiting, once, in the order of their turns.
    std::deque<std::string> turns_;
};

}  // namespace vantorra::server
