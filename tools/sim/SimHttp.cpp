/*
 * Carries HTTP exchanges over two simulated legs, up to the server and back down to the client,
 * with the callback travelling inside the exchange. Sending fills the upward leg, pumping hands
 * arrived requests to the server and sends results down, and polling gives them to the client. A
 * request therefore needs both pumping and polling to complete.
 */
#include "sim/SimHttp.h"

#include "wire/Backend.h"
#include "wire/Json.h"

namespace vantorra::sim {

void SimHttp::send(wire::HttpRequest request, wire::HttpCallback onResponse) {
    route_.digest.add(request.url);
    route_.digest.add(request.body);
    if (onSent) onSent(request);
    up_.send(route_, {std::move(request), std::move(onResponse)});
}

void SimHttp::poll() {
    while (auto exchange = down_.arrived(route_)) {
        route_.digest.add(exchange->response.body);
        if (onAnswered) onAnswered(exchange->request, exchange->response);
        exchange->onResponse(std::move(exchange->response));
    }
}

void SimHttp::pump() {
    while (auto exchange = up_.arrived(route_)) serve(std::move(*exchange));
    server_->poll();
}

void SimHttp::serve(Exchange exchange) {
    // Decided when the request arrives, not when it is sent. Being offline comes first, and the
    // hook is then not asked.
    const Fate outcome = route_.isOffline ? Fate::Lost : fate ? fate(exchange.request) : Fate::Served;
    if (outcome == Fate::Lost) {
        // The response still holds its default from `Exchange`, so the client's callback runs with
        // a failure instead of never running.
        down_.send(route_, std::move(exchange));
        return;
    }
    if (outcome == Fate::Unavailable) {
        const wire::Value refusal = wire::Value::Object{{"error", wire::error::serviceUnavailable},
                                                        {"message", "The server's database is damaged."}};
        exchange.response = {.status = wire::status::unavailable,
                             .contentType = std::string(wire::jsonContentType),
                             .body = wire::toJson(refusal)};
        if (onServed) onServed(exchange.request, exchange.response);
        down_.send(route_, std::move(exchange));
        return;
    }
    // The server gets a copy, because the exchange moves into the callback and its request is
    // shown to the hooks later.
    wire::HttpRequest request = exchange.request;
    server_->send(std::move(request),
                  [this, outcome, life = life_, exchange = std::move(exchange)](wire::HttpResponse response) mutable {
                      if (onServed) onServed(exchange.request, response);
                      // For `AnswerLost` the default failure stays in place, though `onServed` has
                      // just seen the true answer.
                      if (outcome == Fate::Served) exchange.response = std::move(response);
                      if (life == life_) down_.send(route_, std::move(exchange));
                  });
}

void SimHttp::abandon() {
    // Emptying the legs does not reach requests that the server still holds. Their callbacks
    // captured the old count, say 0, find 1 here, and drop the answer.
    ++life_;
    up_.lose();
    down_.lose();
}

}  // namespace vantorra::sim
