/*
 * Builds two web addresses from configured hosts and hands them to the device to open.
 */
#include "lobby/WebLinks.h"

#include "platform/device/Device.h"
#include "platform/services/ClientConfig.h"
#include "wire/Http.h"

namespace vantorra {
namespace {

constexpr std::string_view gameLink = "BENİM KUPON KODUM: ";

/// Escapes a text as a whole address is escaped: an address's own punctuation stays.
std::string escapeWholeUri(std::string_view text) {
    // These characters stay as they are, while the rest goes through escapeUrl one byte at a time.
    // A percent sign is not among them, so text that is already escaped would be escaped twice.
    constexpr std::string_view reserved = ":/?#[]@!$&'()*+,;=";
    std::string escaped;
    for (const char& c : text)
        escaped += reserved.find(c) == std::string_view::npos ? wire::escapeUrl({&c, 1}) : std::string{c};
    return escaped;
}

}  // namespace

void OpenPrivacyPolicy(const Device& device, const ClientConfig& config, std::string_view language) {
    device.openUrl(config.privacyHost + "/policy.html?lang=" + std::string(language));
}

void ShareOnTwitter(const Device& device, const ClientConfig& config) {
    device.openUrl(config.shareHost + "/home?status=" + escapeWholeUri(gameLink));
}

}  // namespace vantorra
