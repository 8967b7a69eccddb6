#include "server/WebServices.h"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

#include "server/BackOffice.h"
#include "server/Backlog.h"
#include "server/DiskTurns.h"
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

/// What the throttle and the disk's turns look at.
enum class Errand { SignIn, Login, SupportMail, Health, Other };

Errand errandOf(const wire::HttpRequest& request, std::string_view path) {
    if (request.method == "POST" && path == wire::path::signIn) return Errand::SignIn;
    if (request.method == "GET" && path == wire::path::health) return Errand::Health;
    if (request.method == "POST" && path == wire::path::login) return Errand::Login;
    if (request.method == "GET" && path == wire::path::support) return Errand::SupportMail;
    return Errand::Other;
}

/// The body of a login or sign-in, read on the core's thread; nothing for one longer than any of the documented sizes,
/// which is refused later all the same, or for one that is no JSON.
std::optional<wire::Value> smallBodyOf(const wire::HttpRequest& request) {
    if (request.body.size() > Backlog::longestSmallBody) return std::nullopt;
    return wire::parseJson(request.body, bodyLimits);
}

/// The account that a sign-in names, in the database's case; empty when it names none.
std::string accountNamedBy(const wire::HttpRequest& request) {
    const auto body = smallBodyOf(request);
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
    // On a damaged database any transaction may fail, and the health check is the one that must say why.
    if (route.path == wire::path::health) {
        const std::scoped_lock lock(stores.mutex);
        if (!stores.integrity.damage().empty()) return stores.integrity.healthAnswer();
    }

    wire::HttpResponse response;
    stores.transact([&] {
        if (route.access == Route::Access::Player) stores.bans.requireAbsent(call.accountId);
        if (route.growth == Route::Growth::Adds) stores.requireRoom(call.accountId);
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

using Turn = DiskTurns::Turn;

/// For a call that never had its turn on the disk: the server stops.
WebServices::Outcome stoppingOutcome() {
    return {
        errorAnswer(wire::error::serviceUnavailable, "The server is stopping; nothing was changed. Try again soon."),
        wire::error::serviceUnavailable};
}

}  // namespace

struct WebServices::Services {
    Services(Host& host, WebOptions options)
        : stores(host, openDatabase(options.dataFolder), std::move(options.titleData), options.passwordCost,
                 DataQuota(options.maxDataBytes),
                 AddressQuota(options.dataFolder, host, options.maxDataBytesPerAddress)),
          throttle(options.throttle) {}

    Stores stores;
    BackOffice backOffice{stores};
    // The rest belongs to the core's thread.
    Backlog backlog;
    DiskTurns turns{stores.host};
    /// The health checks that the next one to start answers.
    std::vector<std::function<void(Outcome)>> healthChecks;
    bool isCheckingHealth = false;
    Throttle throttle;
    int waitingSignIns = 0;
    std::chrono::milliseconds lastLook{};
    bool isLooking = false;
};

struct WebServices::Admission {
    Errand errand = Errand::Other;
    /// The account that a sign-in names.
    std::string account;
    Backlog::Tier tier = Backlog::Tier::Anonymous;
    /// What it holds of the backlog while it waits.
    std::size_t weight = 0;
    bool hasTakenAccount = false;
};

WebServices::WebServices(Host& host, WebOptions options, UnheardHandler answerUnheard)
    : host_(host),
      answerUnheard_(std::move(answerUnheard)),
      services_(std::make_unique<Services>(host, std::move(options))) {}

WebServices::~WebServices() = default;

std::optional<wire::HttpResponse> WebServices::holdBack(const wire::HttpRequest& request, const Admission& admission) {
    Services& services = *services_;
    Throttle& throttle = services.throttle;
    const auto now = host_.uptime();
    const std::string& address = request.peerAddress;
    const auto busy = [] { return errorAnswer(wire::error::serviceUnavailable, "The server is too busy."); };
    if (admission.errand == Errand::SignIn) {
        // Each address may fill no more than its share of the places, keeping one share free for an address yet to
        // come: a few addresses cannot hold them all.
        const int waiting = throttle.waitingSignInsOf(address);
        const int holders = throttle.addressesWaiting() + (waiting == 0 ? 1 : 0);
        const int share = std::max(1, maxWaitingSignIns / (holders + 1));
        if (services.waitingSignIns >= maxWaitingSignIns || waiting >= share) return busy();
        // A sign-in that is held back costs no hash, so a stranger's guesses cost the server next to nothing.
        if (const auto wait = throttle.holdSignIn(address, admission.account, now)) return tooManyRequests(*wait);
        return std::nullopt;
    }
    if (admission.errand == Errand::SupportMail && !throttle.takeSupportMail(address, now)) return tooManyRequests({});
    switch (services.backlog.admit(address, admission.tier, admission.weight)) {
        case Backlog::Verdict::Admitted: break;
        case Backlog::Verdict::AddressFull: return tooManyRequests({});
        case Backlog::Verdict::Busy: return busy();
    }
    // Only what is let in counts toward what the address may hand in.
    const bool isWrite = admission.errand != Errand::Login && admission.tier != Backlog::Tier::Coins;
    if (isWrite && !throttle.takeWrittenBytes(address, request.body.size(), now)) {
        services.backlog.release(address, admission.weight);
        return tooManyRequests({});
    }
    return std::nullopt;
}

void WebServices::handle(wire::HttpRequest request, wire::HttpCallback respond) {
    Services& services = *services_;
    const auto target = wire::parseTarget(request.url);
    const std::string_view path = target ? std::string_view(target->path) : std::string_view();
    Admission admission{.errand = errandOf(request, path)};
    const bool isSignIn = admission.errand == Errand::SignIn;
    if (isSignIn) admission.account = accountNamedBy(request);
    const bool hasTicket = request.authorization.starts_with(wire::bearerPrefix) &&
                           accountOf(std::string_view(request.authorization).substr(wire::bearerPrefix.size()));
    admission.tier = tierOf(request, path, hasTicket);
    // Sign-ins wait by their number, not their bytes.
    if (!isSignIn)
        admission.weight =
            requestOverheadBytes + request.url.size() + request.authorization.size() + request.body.size();

    // `respond` is moved along, never copied, so that what it holds dies on the core's thread.
    if (auto refusal = holdBack(request, admission)) {
        return host_.post(
            [respond = std::move(respond), response = std::move(*refusal)]() mutable { respond(std::move(response)); });
    }
    if (isSignIn) ++services.waitingSignIns;

    const auto now = host_.uptime();
    // A copy: the request moves to the disk.
    const std::string address = request.peerAddress;
    if (admission.errand == Errand::Login) {
        const auto body = smallBodyOf(request);
        const bool mayAskForAccount = !body || (*body)["CreateAccount"] == true;
        admission.hasTakenAccount = mayAskForAccount && services.throttle.takeNewAccount(address, now);
    }
    auto finish = [this, address, admission, respond = std::move(respond)](Outcome outcome) mutable {
        host_.post([this, address, admission, respond = std::move(respond), outcome = std::move(outcome)]() mutable {
            Services& services = *services_;
            const auto now = host_.uptime();
            services.backlog.release(address, admission.weight);
            if (admission.errand == Errand::SignIn) {
                --services.waitingSignIns;
                const bool isWrong = outcome.error == wire::error::wrongPassword;
                const bool tells = outcome.response.ok() || isWrong;
                services.throttle.countSignIn(address, admission.account, tells ? std::optional(isWrong) : std::nullopt,
                                              now);
            }
            if (admission.hasTakenAccount && !outcome.hasCreatedAccount)
                services.throttle.giveBackNewAccount(address, now);
            if (outcome.unheard && answerUnheard_) answerUnheard_(outcome.unheard->first, outcome.unheard->second);
            respond(std::move(outcome.response));
        });
    };
    if (isSignIn) return signIn(std::move(request), std::move(finish));
    if (admission.errand == Errand::Health) return checkHealth(std::move(request), std::move(finish));

    services.turns.add(address, [this, mayCreateAccount = admission.hasTakenAccount, request = std::move(request),
                                 finish = std::move(finish)](Turn turn) mutable {
        if (turn == Turn::None) return finish(stoppingOutcome());
        Stores& stores = services_->stores;
        Call call{.mayCreateAccount = mayCreateAccount};
        Outcome outcome = attempt(stores, [&] { return dispatch(stores, request, call); });
        outcome.hasCreatedAccount = call.hasCreatedAccount;
        // Only what was committed is answered.
        if (call.unheard && outcome.response.ok()) outcome.unheard = {{call.accountId, std::move(*call.unheard)}};
        finish(std::move(outcome));
    });
}

void WebServices::checkHealth(wire::HttpRequest request, std::function<void(Outcome)> finish) {
    Services& services = *services_;
    services.healthChecks.push_back(std::move(finish));
    if (!services.isCheckingHealth) startHealthCheck(std::move(request));
}

void WebServices::startHealthCheck(wire::HttpRequest request) {
    // Before every address's calls, and one at a time: a flood of checks costs one transaction each time the last is
    // done, and holds up no other call.
    services_->isCheckingHealth = true;
    services_->turns.addFirst([this, request = std::move(request)]() mutable -> DiskTurns::Call {
        // Each of them came before this one starts.
        return [this, request = std::move(request), checks = std::exchange(services_->healthChecks, {})](Turn turn) {
            Outcome outcome = stoppingOutcome();
            if (turn == Turn::OnDisk) {
                Stores& stores = services_->stores;
                Call call;
                outcome = attempt(stores, [&] { return dispatch(stores, request, call); });
            }
            for (const auto& finish : checks) finish(outcome);
            host_.post([this, request] {
                Services& services = *services_;
                services.isCheckingHealth = false;
                if (!services.healthChecks.empty()) startHealthCheck(request);
            });
        };
    });
}

void WebServices::signIn(wire::HttpRequest request, std::function<void(Outcome)> finish) {
    // Whatever a step throws becomes its answer, and ends the sign-in. Its first step waits its address's turn.
    const std::string address = request.peerAddress;
    services_->turns.add(address, [this, request = std::move(request), finish = std::move(finish)](Turn turn) mutable {
        if (turn == Turn::None) return finish(stoppingOutcome());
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

            // Straight to the disk, as it is called off the core's thread: the sign-ins that wait are few, and each
            // address has only its share of them.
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
    // Before the calls that wait their turns: a ban takes hold within the interval.
    services.turns.addFirst([this]() -> DiskTurns::Call {
        return [this](Turn turn) {
            Stores& stores = services_->stores;
            if (turn == Turn::OnDisk)
                attempt(stores, [&] {
                    stores.followOperator();
                    return wire::HttpResponse{wire::status::ok};
                });
            host_.post([this] { services_->isLooking = false; });
        };
    });
}

void WebServices::stop() {
    services_->turns.end();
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
