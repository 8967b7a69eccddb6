#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/services/Reply.h"
#include "wire/Backend.h"
#include "wire/Http.h"
#include "wire/Value.h"

namespace vantorra {

class Http;
struct ClientConfig;

/// What the clients of the HTTP services share: addressing, JSON, named errors, and silence once it is gone.
class ServiceCaller {
public:
    ServiceCaller(Http& http, const ClientConfig& config) : http_(http), config_(config) {}

    /// The answer's body as it came. `bearer` may be empty.
    void get(std::string_view url, std::string_view bearer, Reply<std::string> reply);

    void post(std::string_view path, std::string_view bearer, const wire::Value& body, Reply<> reply);

    /// `read` makes the result out of the answer's JSON, or gives nothing for an answer that it cannot read.
    template <class Result, class Read>
    void post(std::string_view path, std::string_view bearer, const wire::Value& body, Reply<Result> reply, Read read) {
        sendJson(path, bearer, body, reading(std::move(reply), std::move(read)));
    }
    template <class Result, class Read>
    void get(std::string_view url, std::string_view bearer, Reply<Result> reply, Read read) {
        get(url, bearer, parsing(reading(std::move(reply), std::move(read))));
    }

private:
    template <class Result, class Read>
    Reply<wire::Value> reading(Reply<Result> reply, Read read) const {
        return {lifetime_,
                [reply, read](const wire::Value& answer) {
                    const std::optional<Result> result = read(answer);
                    result ? reply.succeed(*result) : reply.fail(unreadableAnswer());
                },
                [reply](const ServiceError& error) { reply.fail(error); }};
    }

    static ServiceError unreadableAnswer();
    static Reply<std::string> parsing(Reply<wire::Value> reply);
    void sendJson(std::string_view path, std::string_view bearer, const wire::Value& body, Reply<wire::Value> reply);
    void send(wire::HttpRequest request, std::string_view bearer, Reply<std::string> reply);

    Http& http_;
    const ClientConfig& config_;
    Lifetime lifetime_;
};

/// A `read` for an answer whose member `key` is a string.
inline auto textMember(std::string_view key) {
    return [key](const wire::Value& answer) {
        const std::string* text = answer[key].asString();
        return text ? std::optional(*text) : std::nullopt;
    };
}

}  // namespace vantorra
