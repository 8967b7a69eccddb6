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

    /// What a call is given: its turn, on the disk's thread, or none, on the core's, once the turns have ended.
    enum class Turn { OnDisk, None };
    using Call = std::function<void(Turn)>;

    explicit DiskTurns(Host& host) : host_(host) {}

    /// Runs `call` on the disk in `address`'s turn.
    void add(const std::string& address, Call call);
    /// Runs the call that `start` makes, at the moment it is handed to the disk, before any call that waits its turn.
    void addFirst(std::function<Call()> start);
    /// Gives no call a turn from now on: each that waits is told so at once, and each that comes later as it comes.
    /// The calls that the disk has already are left to end.
    void end();

    /// Calls given but not yet handed to the disk.
    std::size_t waiting() const { return firsts_.size() + waitingInTurn_; }

private:
    void startSome();

    Host& host_;
    int running_ = 0;
    bool hasEnded_ = false;
    std::size_t waitingInTurn_ = 0;
    std::deque<std::function<Call()>> firsts_;
    std::map<std::string, std::deque<Call>, std::less<>> byAddress_;
    /// Each address that has a call waiting, once, in the order of their turns.
    std::deque<std::string> turns_;
};

}  // namespace vantorra::server
