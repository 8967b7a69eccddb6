#pragma once

#include <functional>
#include <memory>

#include "platform/device/Http.h"
#include "sim/Route.h"

namespace vantorra::sim {

/// HTTP along a simulated route: requests take time, and can fail.
class SimHttp final : public Http {
public:
    enum class Fate {
        Served,
        Lost,         ///< The request never reaches the server.
        AnswerLost,   ///< The server does its work, and the client hears of a failure.
        Unavailable,  ///< The server refuses it and changes nothing, as it does while its database is damaged.
    };

    /// `server` leads to the real server core.
    SimHttp(Route& route, std::unique_ptr<Http> server) : route_(route), server_(std::move(server)) {}

    void send(wire::HttpRequest request, wire::HttpCallback onResponse) override;
    void poll() override;

    /// Moves on whatever is in flight.
    void pump();
    /// The client has died: its requests still in flight are lost, and no answer finds it.
    void abandon();

    /// Decides on each request as it would reach the server. Without it, every one is served.
    std::function<Fate(const wire::HttpRequest&)> fate;
    /// Sees each request as the client sends it.
    std::function<void(const wire::HttpRequest&)> onSent;
    /// Sees each request that the server has worked on, with its true answer.
    std::function<void(const wire::HttpRequest&, const wire::HttpResponse&)> onServed;
    /// Sees each answer as the client gets it.
    std::function<void(const wire::HttpRequest&, const wire::HttpResponse&)> onAnswered;

private:
    struct Exchange {
        wire::HttpRequest request;
        wire::HttpCallback onResponse;
        wire::HttpResponse response{.body = "the network failed"};
    };

    void serve(Exchange exchange);

    Route& route_;
    std::unique_ptr<Http> server_;
    InFlight<Exchange> up_;
    InFlight<Exchange> down_;
    int life_ = 0;  ///< Counts the clients that have used this object.
};

}  // namespace vantorra::sim
