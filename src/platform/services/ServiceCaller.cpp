/*
 * Sends requests to the HTTP services and carries each answer back through a chain of wrapped
 * replies. `send` sorts answers into success and named errors, `parsing` turns a good body into
 * JSON, and the innermost reply makes the caller's result of it. A failure at any stage goes to
 * the same error handler, so the caller hears of it in one place.
 */
#include "platform/services/ServiceCaller.h"

#include "platform/device/Http.h"
#include "platform/services/ClientConfig.h"
#include "wire/Json.h"

namespace vantorra {
namespace {

ServiceError errorOf(const wire::HttpResponse& response) {
    if (response.status == wire::status::unreachable) return {std::string(wire::error::connectionError), response.body};
    // A body that is not JSON counts as null and so names no error: an HTML page with status 502
    // is reported as `serviceUnavailable`, with the 502 kept.
    const wire::Value body = wire::parseJson(response.body).value_or(nullptr);
    if (body["error"].asString()) return {body["error"].text(), body["message"].text(), response.status};
    return {std::string(wire::error::serviceUnavailable), "The server answered with an error.", response.status};
}

}  // namespace

void ServiceCaller::get(std::string_view url, std::string_view bearer, Reply<std::string> reply) {
    send({.url = config_.resolve(url)}, bearer, std::move(reply));
}

void ServiceCaller::post(std::string_view path, std::string_view bearer, const wire::Value& body, Reply<> reply) {
    // The answer's content is dropped, but it is still parsed on the way, so a good status with an
    // unreadable body fails.
    sendJson(path, bearer, body,
             {lifetime_, [reply](const wire::Value&) { reply.succeed(); },
              [reply](const ServiceError& error) { reply.fail(error); }});
}

ServiceError ServiceCaller::unreadableAnswer() {
    return {std::string(wire::error::unreadableAnswer), "The server's answer could not be read.", wire::status::ok};
}

Reply<std::string> ServiceCaller::parsing(Reply<wire::Value> reply) {
    // Errors from `send` skip the parser, as `onError` is handed on unchanged.
    return {reply.owner,
            [reply](const std::string& body) {
                const auto answer = wire::parseJson(body);
                answer ? reply.succeed(*answer) : reply.fail(unreadableAnswer());
            },
            reply.onError};
}

void ServiceCaller::sendJson(std::string_view path, std::string_view bearer, const wire::Value& body,
                             Reply<wire::Value> reply) {
    send({.method = "POST",
          .url = config_.resolve(path),
          .contentType = std::string(wire::jsonContentType),
          .body = wire::toJson(body)},
         bearer, parsing(std::move(reply)));
}

void ServiceCaller::send(wire::HttpRequest request, std::string_view bearer, Reply<std::string> reply) {
    if (!bearer.empty()) request.authorization = std::string(wire::bearerPrefix).append(bearer);
    http_.send(std::move(request),
               [caller = Lifetime::Watch(lifetime_), reply = std::move(reply)](const wire::HttpResponse& response) {
                   // Checked before anything else: once the caller is destroyed, neither `succeed`
                   // nor `fail` runs.
                   if (!caller.isAlive()) return;
                   response.ok() ? reply.succeed(response.body) : reply.fail(errorOf(response));
               });
}

}  // namespace vantorra
