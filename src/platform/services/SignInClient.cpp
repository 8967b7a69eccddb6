/*
 * Turns sign-in, sign-out and Graph lookups into requests of a `ServiceCaller`. Tokens pass
 * through as bearers and are not kept, so the caller has to supply one for each call that needs
 * it. Replies fall silent once this client is destroyed, because the `ServiceCaller` is its
 * member.
 */
#include "platform/services/SignInClient.h"

#include "platform/services/ClientConfig.h"

namespace vantorra {
namespace {

std::string graphUrl(std::string_view path) {
    return std::string(wire::path::graph).append(path);
}

std::optional<GraphUser> readUser(const wire::Value& answer) {
    // Only the id is required; without it `loadUser` fails with an unreadable answer.
    if (answer["id"].text().empty()) return std::nullopt;
    return GraphUser{answer["id"].text(), answer["first_name"].text(), answer["last_name"].text(),
                     answer["email"].text()};
}

}  // namespace

SignInClient::SignInClient(Http& http, const ClientConfig& config) : config_(config), caller_(http, config) {}

void SignInClient::signIn(SignInProvider provider, const SignInForm& form, Reply<std::string> reply) {
    const wire::Value body = wire::Value::Object{
        {"AppId", config_.FACEBOOK_APP_ID},
        {"Provider", provider == SignInProvider::Facebook ? wire::identity::facebook : wire::identity::apple},
        {"Email", form.email},
        {"Name", form.name},
        {"Password", form.password}};
    caller_.post(wire::path::signIn, {}, body, std::move(reply), textMember("access_token"));
}

void SignInClient::signOut(const std::string& token) {
    // The empty reply means that nobody learns whether the sign-out succeeded.
    caller_.post(wire::path::signOut, token, wire::Value::Object{}, {});
}

void SignInClient::loadUser(const std::string& accessToken, Reply<GraphUser> reply) {
    caller_.get(graphUrl("/me?fields=first_name,last_name,email"), accessToken, std::move(reply), readUser);
}

void SignInClient::graphGet(const std::string& path, Reply<std::string> reply) {
    // Sent without a bearer, and the body is not parsed, so malformed JSON still counts as success
    // here.
    caller_.get(graphUrl(path), {}, std::move(reply));
}

}  // namespace vantorra
