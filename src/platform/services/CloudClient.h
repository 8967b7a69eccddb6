#pragma once

#include <optional>
#include <string>

#include "platform/services/ServiceCaller.h"

namespace vantorra {

class BackendClient;

struct AttributionConfig {
    std::string appToken;
    bool isSandbox = false;
};

struct Revenue {
    double amount = 0;
    std::string currency;
};

struct SupportMail {
    std::string from;
    std::string subject;
    std::string body;
};

/// The client's end of the small services: analytics, attribution, storage, support and plain downloads.
/// Only the upload needs a login.
class CloudClient {
public:
    CloudClient(Http& http, const ClientConfig& config, const BackendClient& backend);

    void logEvent(const std::string& name, Reply<> reply = {});

    /// Answers with this device's attribution id.
    void startAttribution(const AttributionConfig& config, const std::string& deviceId, Reply<std::string> reply);
    /// Answers with the service's message. Fails with "InvalidParams" before `startAttribution`.
    void trackAttributionEvent(const std::string& eventToken, const std::optional<Revenue>& revenue,
                               Reply<std::string> reply);

    /// Stores `text` under `reference`, "gs://bucket/folder/name", in place of what we stored there before. Escape
    /// whatever a player can influence with `wire::escapeUrl`.
    void upload(const std::string& reference, const std::string& text, Reply<> reply);

    /// Succeeds only once the endpoint has the mail.
    void sendSupportMail(const SupportMail& mail, Reply<> reply);

    /// The bytes at `url`: a picture, or the house-ad record at `ClientConfig::info_url`.
    void download(const std::string& url, Reply<std::string> reply);

private:
    const ClientConfig& config_;
    const BackendClient& backend_;
    ServiceCaller caller_;
    AttributionConfig attribution_;
};

}  // namespace vantorra
