#include "server/WebServices.h"

#include <algorithm>
#include <atomic>
#include <cctype>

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
    if (error == wire::error::tooManyRequests) return wire::status::tooManyRequests;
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
    Call call{.target = std::move(*target), .peerAddress = request.peerAddress};
    if (request.authorization.starts_with(wire::bearerPrefix))
        call.bearer = request.authorization.substr(wire::bearerPrefix.size());
    return call;
}

/// What the throttle looks at.
enum class Errand { SignIn, Login, SupportMail, Other };

Errand errandOf(const wire::HttpRequest& request) {
    const auto target = wire::parseTarget(request.url);
    if (!target) return Errand::Other;
    if (request.method == "POST" && target->path == wire::path::signIn) return Errand::SignIn;
    if (request.method == "POST" && target->path == wire::path::login) return Errand::Login;
    if (request.method == "GET" && target->path == wire::path::support) return Errand::SupportMail;
    return Errand::Other;
}

/// The account that a sign-in names, in the database's case; empty when it names none. A body longer than any sign-in
/// of the documented sizes is not read on the core's thread: it is refused later all the same.
std::string accountNamedBy(const wire::HttpRequest& request) {
    constexpr std::size_t longestSignIn = 4096;
    if (request.body.size() > longestSignIn) return {};
    const auto body = wire::parseJson(request.body, bodyLimits);
    std::string email = body ? (*body)["Email"].text() : "";
    std::ranges::transform(email, email.begin(), [](unsigned char c) { return std::tolower(c); });
    return email;
}

wire::HttpResponse tooManyRequests(std::chrono::milliseconds wait) {
    const auto seconds = std::chrono::ceil<std::chrono::seconds>(wait).count();
    return errorAnswer(wire::error::tooManyRequests, seconds > 0
                                                         ? fmt::format("Too many tries; wait {} s.", seconds)
                                                         : "Too many requests from this address; try again later.");
}

wire::Value readBody(const wire::HttpRequest& request) {
    auto body = wire::parseJson(request.body, bodyLimits);
    if (!body || !body->asObject())
        throw Refusal(wire::error::invalidParams, "The body is not a JSON object within the limits.");
    return std::move(*body);
}

/// Fills in `call`, but for what the throttle has said of it.
wire::HttpResponse dispatch(Stores& stores, const wire::HttpRequest& request, Call& call) {
    const bool mayCreateAccount = call.mayCreateAccount;
    call = readHead(request);
    call.mayCreateAccount = mayCreateAccount;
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

/// Runs `work`, which answers, and turns what it throws into the answer.
template <class Work>
WebServices::Outcome attempt(Stores& stores, Work work) {
    try {
        return {work()};
    } catch (const Refusal& refusal) {
        return {errorAnswer(refusal.name(), refusal.what()), refusal.name()};
    } catch (const std::exception& failure) {
        stores.host.log(LogLevel::Error, fmt::format("a request failed and was undone: {}", failure.what()));
        return {errorAnswer(wire::error::serviceUnavailable, "The server could not do this; nothing was changed."),
                wire::error::serviceUnavailable};
    }
}

}  // namespace

struct WebServices::Services {
    Services(Host& host, WebOptions options)
        : stores(host, openDatabase(options.dataFolder), std::move(options.titleData), options.passwordCost),
          throttle(options.throttle) {}

    Stores stores;
    BackOffice backOffice{stores};
    std::atomic<std::size_t> backlogBytes = 0;
    // The rest belongs to the core's thread.
    Throttle throttle;
    int waitingSignIns = 0;
    std::chrono::milliseconds lastLook{};
    bool isLooking = false;
};

WebServices::WebServices(Host& host, WebOptions options, UnheardHandler answerUnheard)
    : host_(host),
      answerUnheard_(std::move(answerUnheard)),
      services_(std::make_unique<Services>(host, std::move(options))) {}

WebServices::~WebServices() = default;

void WebServices::handle(wire::HttpRequest request, wire::HttpCallback respond) {
    Services& services = *services_;
    Throttle& throttle = services.throttle;
    const auto now = host_.uptime();
    const Errand errand = errandOf(request);
    const std::string address = request.peerAddress;
    const std::string account = errand == Errand::SignIn ? accountNamedBy(request) : "";
    const bool isSignIn = errand == Errand::SignIn;

    std::optional<wire::HttpResponse> refusal;
    if (services.backlogBytes > maxBacklogBytes || (isSignIn && services.waitingSignIns >= maxWaitingSignIns)) {
        refusal = errorAnswer(wire::error::serviceUnavailable, "The server is too busy.");
    } else if (isSignIn) {
        // A sign-in that is held back costs no hash, so a stranger's guesses cost the server next to nothing.
        if (const auto wait = throttle.holdSignIn(address, account, now)) refusal = tooManyRequests(*wait);
    } else if (errand == Errand::SupportMail && !throttle.takeSupportMail(address, now)) {
        refusal = tooManyRequests({});
    }

    // `respond` is moved along, never copied, so that what it holds dies on the core's thread.
    if (refusal) {
        return host_.post(
            [respond = std::move(respond), response = std::move(*refusal)]() mutable { respond(std::move(response)); });
    }
    if (isSignIn) ++services.waitingSignIns;
    auto finish = [this, isSignIn, address, account, respond = std::move(respond)](Outcome outcome) mutable {
        host_.post(
            [this, isSignIn, address, account, respond = std::move(respond), outcome = std::move(outcome)]() mutable {
                Services& services = *services_;
                const auto now = host_.uptime();
                if (isSignIn) {
                    --services.waitingSignIns;
                    const bool isWrong = outcome.error == wire::error::wrongPassword;
                    const bool tells = outcome.response.ok() || isWrong;
                    services.throttle.countSignIn(address, account, tells ? std::optional(isWrong) : std::nullopt, now);
                }
                if (outcome.hasCreatedAccount) services.throttle.countNewAccount(address, now);
                if (outcome.unheard && answerUnheard_) answerUnheard_(outcome.unheard->first, outcome.unheard->second);
                respond(std::move(outcome.response));
            });
    };
    if (isSignIn) return signIn(std::move(request), std::move(finish));

    const bool mayCreateAccount = errand != Errand::Login || throttle.mayCreateAccount(address, now);
    const std::size_t weight =
        requestOverheadBytes + request.url.size() + request.authorization.size() + request.body.size();
    services.backlogBytes += weight;
    host_.runOnDisk(
        [this, weight, mayCreateAccount, request = std::move(request), finish = std::move(finish)]() mutable {
            Stores& stores = services_->stores;
            Call call{.mayCreateAccount = mayCreateAccount};
            Outcome outcome = attempt(stores, [&] { return dispatch(stores, request, call); });
            outcome.hasCreatedAccount = call.hasCreatedAccount;
            // Only what was committed is answered.
            if (call.unheard && outcome.response.ok()) outcome.unheard = {{call.accountId, std::move(*call.unheard)}};
            services_->backlogBytes -= weight;
            finish(std::move(outcome));
        });
}

void WebServices::signIn(wire::HttpRequest request, std::function<void(Outcome)> finish) {
    // Whatever a step throws becomes its answer, and ends the sign-in.
    host_.runOnDisk([this, request = std::move(request), finish = std::move(finish)]() mutable {
        Stores& stores = services_->stores;
        auto check = std::make_shared<PasswordCheck>();
        Outcome prepared = attempt(stores, [&] {
            Call call = readHead(request);
            call.body = readBody(request);
            stores.transact([&] { *check = prepareSignIn(stores, call); });
            return wire::HttpResponse{wire::status::ok};
        });
        if (!prepared.response.ok()) return finish(std::move(prepared));

        host_.runAside([this, check, finish = std::move(finish)]() mutable {
            Stores& stores = services_->stores;
            Outcome hashed = attempt(stores, [&] {
                check->attempt = check->stored.digestOf(check->password);
                check->password.clear();
                return wire::HttpResponse{wire::status::ok};
            });
            if (!hashed.response.ok()) return finish(std::move(hashed));

            host_.runOnDisk([this, check, finish = std::move(finish)]() mutable {
                Stores& stores = services_->stores;
                finish(attempt(stores, [&] {
                    wire::HttpResponse response;
                    stores.transact([&] { response = finishSignIn(stores, *check); });
                    return response;
                }));
            });
        });
    });
}

void WebServices::tick() {
    Services& services = *services_;
    const auto now = host_.uptime();
    if (services.isLooking || now - services.lastLook < operatorLookInterval) return;
    services.lastLook = now;
    services.isLooking = true;
    services.throttle.forgetOld(now);
    host_.runOnDisk([this] {
        Stores& stores = services_->stores;
        attempt(stores, [&] {
            stores.followOperator();
            return wire::HttpResponse{wire::status::ok};
        });
        host_.post([this] { services_->isLooking = false; });
    });
}

std::optional<std::string> WebServices::accountOf(std::string_view ticket) const {
    const auto accountId = services_->stores.sessions.accountOf(ticket);
    return accountId && isBanned(*accountId) ? std::nullopt : accountId;
}

bool WebServices::isBanned(std::string_view accountId) const {
    return services_->stores.bans.contains(accountId);
}

std::uint64_t WebServices::bansVersion() const {
    return services_->stores.bans.version();
}

bool WebServices::hasBlocked(std::string_view accountId, std::string_view senderId) const {
    return services_->stores.friends.hasBlocked(accountId, senderId);
}

BackOffice& WebServices::backOffice() {
    return services_->backOffice;
}

}  // namespace vantorra::server
