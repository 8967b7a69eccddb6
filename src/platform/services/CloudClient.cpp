/*
 * Makes one HTTP call through the ServiceCaller for each request to a small service, and the
 * outcome goes to the caller's Reply. Only upload sends the backend's session ticket, read at the
 * moment of the call. startAttribution keeps the settings that trackAttributionEvent puts into its
 * events, so it has to come first.
 */
#include "platform/services/CloudClient.h"

#include <fmt/core.h>

#include "platform/services/BackendClient.h"
#include "platform/services/ClientConfig.h"

namespace vantorra {

using wire::Value;

CloudClient::CloudClient(Http& http, const ClientConfig& config, const BackendClient& backend)
    : config_(config), backend_(backend), caller_(http, config) {}

void CloudClient::logEvent(const std::string& name, Reply<> reply) {
    caller_.post(wire::path::analytics, {}, Value::Object{{"Name", name}}, std::move(reply));
}

void CloudClient::startAttribution(const AttributionConfig& config, const std::string& deviceId,
                                   Reply<std::string> reply) {
    // Kept before the service answers, and also if it fails, so events can be tracked without
    // waiting for the reply.
    attribution_ = config;
    caller_.post(wire::path::attributionStart, {}, Value::Object{{"AppToken", config.appToken}, {"DeviceId", deviceId}},
                 std::move(reply), textMember("Adid"));
}

void CloudClient::trackAttributionEvent(const std::string& eventToken, const std::optional<Revenue>& revenue,
                                        Reply<std::string> reply) {
    Value body = Value::Object{{"AppToken", attribution_.appToken},
                               {"Environment", attribution_.isSandbox ? "sandbox" : "production"},
                               {"EventToken", eventToken}};
    // Without revenue both members are left out of the body; no zero amount is sent.
    if (revenue) {
        body.set("Revenue", revenue->amount);
        body.set("Currency", revenue->currency);
    }
    caller_.post(wire::path::attributionEvent, {}, body, std::move(reply), textMember("Message"));
}

void CloudClient::upload(const std::string& reference, const std::string& text, Reply<> reply) {
    caller_.post(wire::path::storage, backend_.sessionTicket(),
                 Value::Object{{"Reference", reference}, {"Content", text}}, std::move(reply));
}

void CloudClient::sendSupportMail(const SupportMail& mail, Reply<> reply) {
    const std::string query = wire::formatQuery({{"from", mail.from}, {"subject", mail.subject}, {"body", mail.body}});
    download(fmt::format("{}{}?{}", config_.supportHost, wire::path::support, query),
             {reply.owner, [reply](const std::string&) { reply.succeed(); }, reply.onError});
}

void CloudClient::download(const std::string& url, Reply<std::string> reply) {
    caller_.get(url, {}, std::move(reply));
}

}  // namespace vantorra
