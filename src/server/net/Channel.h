#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <list>
#include <memory>

#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

#include "server/net/Admissions.h"
#include "server/net/LinkLimits.h"
#include "server/net/Transport.h"
#include "wire/Http.h"

namespace vantorra::server {

class Channel;
class Lane;

/// What the channels of one thread share.
struct Site {
    Lane& lane;
    /// Calls back on this thread.
    std::function<void(wire::HttpRequest, wire::HttpCallback)> answer;
    LinkLimits limits;
    Admissions& admissions;
    std::list<Channel*> channels;       ///< this thread's
    std::atomic<std::size_t> open = 0;  ///< how many `channels` holds, for any thread to read
};

/// One accepted socket. Its pending operations own it, so it is gone when the last of them has failed.
class Channel : public std::enable_shared_from_this<Channel> {
public:
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;
    virtual ~Channel() {
        site_.channels.erase(place_);
        site_.open.fetch_sub(1, std::memory_order_release);
    }

    /// Finishes what it owes its client, within `closeLimit`, and takes nothing new.
    virtual void stop() = 0;

protected:
    static constexpr std::chrono::seconds closeLimit{2};

    Channel(Site& site, const Transport::executor_type& executor, Admissions::Ticket ticket)
        : site_(site),
          ticket_(std::move(ticket)),
          timer_(executor),
          place_(site.channels.insert(site.channels.end(), this)) {
        site_.open.fetch_add(1, std::memory_order_relaxed);
    }

    virtual void abort() = 0;

    /// Lets the server close the connection should a newer one need its descriptor more; again whenever the ticket
    /// passes to another channel.
    void offerToShed() {
        ticket_.whenShed([executor = timer_.get_executor(), weak = weak_from_this()] {
            asio::post(executor, [weak] {
                if (const auto self = weak.lock()) self->abort();
            });
        });
    }

    /// Aborts the channel if it is still there by then. Replaces whatever the timer was waiting for.
    void setDeadline(std::chrono::milliseconds limit) {
        timer_.expires_after(limit);
        timer_.async_wait([weak = weak_from_this()](ErrorCode cancelled) {
            if (const auto self = weak.lock(); self && !cancelled) self->abort();
        });
    }

    Site& site_;
    /// The connection's, handed on from channel to channel.
    Admissions::Ticket ticket_;
    asio::steady_timer timer_;

private:
    std::list<Channel*>::iterator place_;
};

/// Serves HTTP on a socket that has just been accepted, and WebSocket once it asks for that.
void startHttpChannel(Site& site, Transport transport, Admissions::Ticket ticket);

}  // namespace vantorra::server
