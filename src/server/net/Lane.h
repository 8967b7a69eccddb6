#pragma once

#include <deque>
#include <functional>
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

/// A link's end as its own thread sees it: the core's frames and close, and word that the core has served all that the
/// link handed it.
class LaneEnd : public Peer {
public:
    /// The link that was held back (`Lane::pass`) may be read on.
    virtual void readOn() = 0;
};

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

    /// Hands the core what has arrived, on its thread: the players' messages at once, and those of links that have yet
    /// to sign in after them, so many bytes at a time, so that a flood of those never stands long in front of a move.
    void drain();
    /// Serves what waits of the others' messages, as much as one round may, and comes back for the rest.
    void serveOthers();
    /// On the core's thread: `lane` has frames to go out, which are passed on once the core is done for now.
    void mark(Lane& lane);
    void flushLanes();

    Core& core_;
    boost::asio::io_context& coreLoop_;
    std::mutex mutex_;
    std::vector<std::vector<Arrival>> arrived_;  ///< under `mutex_`
    std::vector<Lane*> marked_;                  ///< the core's
    std::deque<Arrival> others_;                 ///< the core's: what links yet to sign in handed it, in order
    bool isComingBack_ = false;                  ///< the core's: a round for the rest of `others_` is posted
};

/// One thread's links.
class Lane {
public:
    /// A link with more than `maxWaitingBytes` waiting for the core is held back.
    Lane(Gate& gate, boost::asio::io_context& loop, std::size_t maxWaitingBytes)
        : gate_(gate), loop_(loop), maxWaitingBytes_(maxWaitingBytes) {}

    /// On this lane's thread. `end` is given the core's frames and its close on this thread, for as long as it lives.
    /// `address` is the key of the peer's address; `signedIn` is called on the core's thread once the link signs in.
    std::shared_ptr<LinkTie> open(std::weak_ptr<LaneEnd> end, std::string address, std::function<void()> signedIn);
    /// False when the link has its share of the core's queue waiting: it is then to read nothing more until its end
    /// is told to read on, once the core has served it all.
    bool pass(const std::shared_ptr<LinkTie>& tie, std::string_view text);
    /// The link is gone. It is handed over at once, so that the core hears of it before this thread may end.
    void close(std::shared_ptr<LinkTie> tie);

private:
    friend class Gate;
    friend class LinkTie;

    struct Delivery {
        std::weak_ptr<LaneEnd> end;
        Outgoing message;  ///< none: close the link, or let it read on
        bool isReadOn = false;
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
    const std::size_t maxWaitingBytes_;
    std::vector<Arrival> staged_;   ///< this thread's, for the core
    std::vector<Delivery> outbox_;  ///< the core's, for this thread
    std::mutex mutex_;
    std::vector<std::vector<Delivery>> delivered_;  ///< under `mutex_`
};

}  // namespace vantorra::server
