#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <boost/asio/io_context.hpp>

#include "server/Peer.h"

namespace vantorra::server {

class Core;
class Lane;
/// A link, from its opening to its end, as the core sees it.
class LinkTie;

/// What a link's thread hands the core.
struct Arrival {
    enum class Kind { Open, Message, Close };

    std::shared_ptr<LinkTie> tie;
    Kind kind;
    std::string text;
};

/// Carries links' messages between the threads that serve their sockets and the core's thread, which alone touches the
/// core. Each side gathers what it hands over while it works, and passes it on in one batch when it is done: a lock and
/// a wake-up a batch, not a message.
class Gate {
public:
    Gate(Core& core, boost::asio::io_context& coreLoop) : core_(core), coreLoop_(coreLoop) {}

private:
    friend class Lane;
    friend class LinkTie;

    /// Hands the core what has arrived, on its thread.
    void drain();
    /// On the core's thread: `lane` has frames to go out, which are passed on once the core is done for now.
    void mark(Lane& lane);
    void flushLanes();

    Core& core_;
    boost::asio::io_context& coreLoop_;
    std::mutex mutex_;
    std::vector<std::vector<Arrival>> arrived_;  ///< under `mutex_`
    std::vector<Lane*> marked_;                  ///< the core's
};

/// One thread's links.
class Lane {
public:
    Lane(Gate& gate, boost::asio::io_context& loop) : gate_(gate), loop_(loop) {}

    /// On this lane's thread. `end` is given the core's frames and its close on this thread, for as long as it lives.
    /// The core keys its limits by address on `address`.
    std::shared_ptr<LinkTie> open(std::weak_ptr<Peer> end, std::string address);
    void pass(const std::shared_ptr<LinkTie>& tie, std::string_view text);
    /// The link is gone. It is handed over at once, so that the core hears of it before this thread may end.
    void close(std::shared_ptr<LinkTie> tie);

private:
    friend class Gate;
    friend class LinkTie;

    struct Delivery {
        std::weak_ptr<Peer> end;
        Outgoing message;  ///< none: close the link
    };

    void stage(Arrival arrival);
    /// On this lane's thread.
    void flushToCore();
    /// On the core's thread.
    void stageDelivery(Delivery delivery);
    void flushToLane();
    /// On this lane's thread.
    void deliver();

    Gate& gate_;
    boost::asio::io_context& loop_;
    std::vector<Arrival> staged_;   ///< this thread's, for the core
    std::vector<Delivery> outbox_;  ///< the core's, for this thread
    std::mutex mutex_;
    std::vector<std::vector<Delivery>> delivered_;  ///< under `mutex_`
};

}  // namespace vantorra::server
