#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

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

    explicit Pushes(Database& database) : database_(database) { reload(); }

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
    /// True if that took any away.
    bool acknowledge(const std::string& address, std::int64_t upToId);
    /// Acknowledges up to `received`, if given, and answers with those still waiting.
    wire::Value::Array fetch(const std::string& address, std::optional<std::int64_t> received);

    /// Another program may have written: looks again at which devices have pushes waiting.
    void reload();
    /// Once the transaction is on the disk, the devices that it dropped are forgotten; were it undone, they would be
    /// back with their pushes.
    void committed();
    void undone() { dropped_.clear(); }
    std::size_t watched() const { return mayHaveWaiting_.size(); }

private:
    Database& database_;
    /// Every device with a push waiting, and maybe a few without. Each device asks every few seconds, and nearly always
    /// for nothing: one that has nothing waiting costs no query.
    std::set<std::string, std::less<>> mayHaveWaiting_;
    std::vector<std::string> dropped_;
};

}  // namespace vantorra::server
