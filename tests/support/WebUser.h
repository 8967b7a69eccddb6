/*
 * Turns the callback style of the service clients into calls that return their answers. A WebUser
 * owns one HTTP connection and the three clients built on it; call() picks the client, starts the
 * request and keeps polling through the caller's Wait until a result or an error has come. The
 * answer is an Outcome, whose operator* either yields the result or throws with the error's name.
 * The log-in methods go through the same path and also store the player's id.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>

#include "platform/device/Http.h"
#include "platform/services/BackendClient.h"
#include "platform/services/ClientConfig.h"
#include "platform/services/CloudClient.h"
#include "platform/services/SignInClient.h"

namespace vantorra {

/// How a call ended.
template <class... Result>
struct Outcome {
    // Stays empty until a success. A call without results still fills it, with an empty tuple, so
    // success can be told from no answer.
    std::optional<std::tuple<Result...>> result;
    std::string error;

    /// The result, of a call that must have succeeded.
    auto operator*() const {
        if (!result) throw std::runtime_error("the call failed with " + error);
        // Only the first result is returned; for a call that has none, the operator returns void.
        if constexpr (sizeof...(Result) > 0) return std::get<0>(*result);
    }
};

/// One device's HTTP clients, with calls that wait for their answers.
class WebUser {
public:
    /// Lets the server work, and polls `http`, until the condition holds.
    using Wait = std::function<void(const std::function<bool()>&)>;

    WebUser(std::string deviceId, std::string serverUrl, std::unique_ptr<Http> http, Wait wait)
        : deviceId(std::move(deviceId)),
          config{.serverUrl = std::move(serverUrl)},
          http(std::move(http)),
          wait_(std::move(wait)) {}

    void waitUntil(const std::function<bool()>& isDone) {
        wait_([&] {
            http->poll();
            return isDone();
        });
    }

    /// `user.call(&BackendClient::subtractCoins, 250)`
    template <class Service, class... Parameters, class... Arguments>
    auto call(void (Service::*method)(Parameters...), const Arguments&... arguments) {
        // The reply is by convention the last parameter of a client method, so its type is taken
        // from there and callers leave it out.
        auto reply = std::tuple_element_t<sizeof...(Parameters) - 1, std::tuple<Parameters...>>{lifetime};
        // Finds the client by the class that the method pointer belongs to, so each class may
        // appear only once in this list.
        Service& service = std::get<Service&>(std::tie(backend, cloud, signIn));
        // The lambda refers to the reply rather than copying it, and so passes it on with the
        // handlers that outcomeOf() sets first.
        return outcomeOf(reply, [&] { (service.*method)(arguments..., reply); });
    }

    wire::HttpResponse send(wire::HttpRequest request) {
        std::optional<wire::HttpResponse> response;
        request.url = config.resolve(request.url);
        http->send(std::move(request), [&](wire::HttpResponse answer) { response = std::move(answer); });
        waitUntil([&] { return response.has_value(); });
        return response.value();
    }

    LoginResult logIn() { return adopt(*call(&BackendClient::loginWithDevice, Platform::Android, deviceId)); }
    LoginResult logInWithFacebook(const std::string& name) {
        return adopt(*call(&BackendClient::loginWithFacebook, token(SignInProvider::Facebook, name)));
    }
    /// Of this device's own sign-in user.
    std::string token(SignInProvider provider, const std::string& name = "Ada Lovelace") {
        // The form is built from the device id, so the same device signs in with the same address
        // each time, whatever name is given.
        return *call(&SignInClient::signIn, provider, SignInForm{deviceId + "@example.com", name, password});
    }

    static constexpr const char* password = "open sesame";

    std::string deviceId;
    /// The backend id, once logged in.
    std::string id;
    Lifetime lifetime;
    ClientConfig config;
    // Members are initialised in the order of declaration: http and config must stay above the
    // clients, and backend above cloud, which is built from it.
    std::unique_ptr<Http> http;
    BackendClient backend{*http, config};
    CloudClient cloud{*http, config, backend};
    SignInClient signIn{*http, config};

private:
    template <class... Result>
    Outcome<Result...> outcomeOf(Reply<Result...>& reply, const std::function<void()>& start) {
        // Both handlers write into this local, so the wait must not return before one of them has
        // run.
        Outcome<Result...> outcome;
        reply.onResult = [&](const Result&... result) { outcome.result.emplace(result...); };
        reply.onError = [&](const ServiceError& error) { outcome.error = error.name; };
        start();
        waitUntil([&] { return outcome.result || !outcome.error.empty(); });
        return outcome;
    }

    LoginResult adopt(LoginResult login) {
        id = login.playFabId;
        return login;
    }

    Wait wait_;
};

}  // namespace vantorra
