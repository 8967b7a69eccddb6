#include "server/WebServices.h"

#include <atomic>

#include <fmt/core.h>

#include "server/BackOffice.h"
#include "server/Host.h"
#include "server/Stores.h"
#include "server/backend/BackendRoutes.h"
#include "server/cloud/CloudRoutes.h"
#include "server/store/Refusal.h"
#include "server/store/Schema.h"
#include "wire/Json.h"

namespace vantorra::server {
namespace {

constexpr wire::JsonLimits bodyLimits{.maxBytes = wire::maxHttpBodyBytes, .maxDepth = 16};

/// The memory that requests waiting for the disk may take; beyond it, new ones are turned away.
constexpr std::size_t maxBacklogBytes = 64 * 1024 * 1024;
constexpr std::size_t requestOverheadBytes = 1024;

int statusOf(std::string_view error) {
    if (error == wire::error::notAuthenticated) return wire::status::unauthorized;
    if (error == wire::error::accountBanned) return wire::status::forbidden;
    if (error == wire::error::notFound) return wire::status::notFound;
    if (error == wire::error::serviceUnavailable) return wire::status::unavailable;
    return wire::status::badRequest;
}

wire::HttpResponse errorAnswer(std::string_view error, std::string_view message) {
    return jsonAnswer(wire::Value::Object{{"error", error}, {"message", message}}, statusOf(error));
}

/// Nothing when `path` does not fit the pattern; else what its "*" stands for.
std::optional<std::string_view> match(std::string_view pattern, std::string_view path) {
    const std::size_t star = pattern.find('*');
    if (star == std::string_view::npos) return pattern == path ? std::optional<std::string_view>("") : std::nullopt;
    const std::string_view suffix = pattern.substr(star + 1);
    if (path.size() < pattern.size() || !path.starts_with(pattern.substr(0, star)) || !path.ends_with(suffix))
        return std::nullopt;
    return path.substr(star, path.size() - star - suffix.size());
}

const Route& findRoute(std::string_view method, Call& call) {
    for (const auto routes : {backendRoutes(), cloudRoutes()}) {
        for (const Route& route : routes) {
            const auto wildcard = route.method == method ? match(route.path, call.target.path) : std::nullopt;
            if (!wildcard) continue;
            call.wildcard = *wildcard;
            return route;
        }
    }
    throw Refusal(wire::error::notFound, "There is no such call.");
}

Call readHead(const wire::HttpRequest& request) {
    auto target = request.url.size() <= wire::maxHttpHeaderBytes ? wire::parseTarget(request.url) : std::nullopt;
    if (!target) throw Refusal(wire::error::invalidParams, "The address is malformed.");
    Call call{.target = std::move(*target)};
    if (request.authorization.starts_with(wire::bearerPrefix))
        call.bearer = request.authorization.substr(wire::bearerPrefix.size());
    return call;
}

bool isSignIn(const wire::HttpRequest& request) {
    const auto target = wire::parseTarget(request.url);
    return target && target->path == wire::path::signIn;
}

wire::Value readBody(const wire::HttpRequest& request) {
    auto body = wire::parseJson(request.body, bodyLimits);
    if (!body || !body->asObject())
        throw Refusal(wire::error::invalidParams, "The body is not a JSON object within the limits.");
    return std::move(*body);
}

wire::HttpResponse dispatch(Stores& stores, const wire::HttpRequest& request) {
    Call call = readHead(request);
    const Route& route = findRoute(request.method, call);
    if (route.access == Route::Access::Player) {
        const auto accountId = stores.sessions.accountOf(call.bearer);
        if (!accountId) throw Refusal(wire::error::notAuthenticated, "The session ticket is unknown or has expired.");
        call.accountId = *accountId;
    }
    if (route.method == "POST") call.body = readBody(request);

    wire::HttpResponse response;
    stores.transact([&] {
        if (route.access == Route::Access::Player) stores.bans.requireAbsent(call.accountId);
        response = route.handle(stores, call);
    });
    return response;
}

wire::HttpResponse answer(Stores& stores, const wire::HttpRequest& request) {
    try {
        return dispatch(stores, request);
    } catch (const Refusal& refusal) {
        return errorAnswer(refusal.name(), refusal.what());
    } catch (const std::exception& failure) {
        stores.host.log(LogLevel::Error, fmt::format("a request failed and was undone: {}", failure.what()));
        return errorAnswer(wire::error::serviceUnavailable, "The server could not do this; nothing was changed.");
    }
}

}  // namespace

struct WebServices::Services {
    Services(Host& host, WebOptions options)
        : stores(host, openDatabase(options.dataFolder), std::move(options.titleData), options.passwordCost) {}

    Stores stores;
    BackOffice backOffice{stores};
    std::atomic<std::size_t> backlogBytes = 0;
    int waitingSignIns = 0;  ///< belongs to the core's thread
};

WebServices::WebServices(Host& host, WebOptions options)
    : host_(host), services_(std::make_unique<Services>(host, std::move(options))) {}

WebServices::~WebServices() = default;

void WebServices::handle(wire::HttpRequest request, wire::HttpCallback respond) {
    const int signIns = isSignIn(request) ? 1 : 0;
    const bool isTooBusy =
        services_->backlogBytes > maxBacklogBytes || services_->waitingSignIns + signIns > maxWaitingSignIns;
    const int admittedSignIns = isTooBusy ? 0 : signIns;
    services_->waitingSignIns += admittedSignIns;

    // `respond` is moved along, never copied, so that what it holds dies on the core's thread.
    auto finish = [this, admittedSignIns, respond = std::move(respond)](wire::HttpResponse response) mutable {
        host_.post([this, admittedSignIns, respond = std::move(respond), response = std::move(response)]() mutable {
            services_->waitingSignIns -= admittedSignIns;
            respond(std::move(response));
        });
    };
    if (isTooBusy) return finish(errorAnswer(wire::error::serviceUnavailable, "The server is too busy."));

    const std::size_t weight =
        requestOverheadBytes + request.url.size() + request.authorization.size() + request.body.size();
    services_->backlogBytes += weight;
    host_.runOnDisk([this, weight, request = std::move(request), finish = std::move(finish)]() mutable {
        wire::HttpResponse response = answer(services_->stores, request);
        services_->backlogBytes -= weight;
        finish(std::move(response));
    });
}

std::optional<std::string> WebServices::accountOf(std::string_view ticket) const {
    const auto accountId = services_->stores.sessions.accountOf(ticket);
    return accountId && isBanned(*accountId) ? std::nullopt : accountId;
}

bool WebServices::isBanned(std::string_view accountId) const {
    return services_->stores.bans.contains(accountId);
}

BackOffice& WebServices::backOffice() {
    return services_->backOffice;
}

}  // namespace vantorra::server
