#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "server/store/Database.h"

namespace vantorra::server {

/// Pushes wait here until their device fetches them.
///
/// A device's push token is only its address: fetching takes the device id, from which the address is derived.
class Pushes {
public:
    /// Beyond either, the oldest goes.
    static constexpr int maxDevicesPerAccount = 10;
    static constexpr int maxWaitingPerDevice = 20;

    explicit Pushes(Database& database) : database_(database) {}

    static std::string addressOf(std::string_view deviceId);

    /// A device gets the pushes of the account that registered it last.
    void registerDevice(const std::string& accountId, const std::string& address);

    /// `text` is the notification's body, and the data's "default".
    void sendToDevice(const std::string& address, std::string_view text, wire::Value::Object data);
    int devicesOf(const std::string& accountId);
    /// Answers with the number of devices.
    int sendToAccount(const std::string& accountId, std::string_view text, const wire::Value::Object& data);

    /// Oldest first; each has an "Id" above all before it. They stay until acknowledged, as an answer can be lost.
    wire::Value::Array waiting(const std::string& address);
    void acknowledge(const std::string& address, std::int64_t upToId);

private:
    Database& database_;
};

}  // namespace vantorra::server
