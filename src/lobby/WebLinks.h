#pragma once

#include <string_view>

// The pages that the settings lead to, in the system's browser.

namespace vantorra {

struct ClientConfig;
struct Device;

void OpenPrivacyPolicy(const Device& device, const ClientConfig& config, std::string_view language);
void ShareOnTwitter(const Device& device, const ClientConfig& config);

}  // namespace vantorra
