#include "server/cloud/Pushes.h"

#include "server/store/Secrets.h"
#include "wire/Json.h"

namespace vantorra::server {

std::string Pushes::addressOf(std::string_view deviceId) {
    return hashSecret("push", deviceId);
}

void Pushes::registerDevice(const std::string& accountId, const std::string& address) {
    database_.execute("REPLACE INTO push_devices VALUES (?, ?)", {address, accountId});
    for (const wire::Value& dropped :
         database_.rows("DELETE FROM push_devices WHERE rowid IN"
                        " (SELECT rowid FROM push_devices WHERE account_id = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?)"
                        " RETURNING address",
                        {accountId, maxDevicesPerAccount})) {
        database_.execute("DELETE FROM pushes WHERE address = ?", {dropped[0]});
        dropped_.push_back(dropped[0].text());
    }
}

void Pushes::sendToDevice(const std::string& address, std::string_view text, wire::Value::Object data) {
    data["default"] = text;
    const wire::Value message = wire::Value::Object{
        {"From", "vantorra-server"}, {"Title", "Vantorra Online"}, {"Body", text}, {"Data", std::move(data)}};
    database_.execute("INSERT INTO pushes (address, message) VALUES (?, ?)", {address, wire::toJson(message)});
    mayHaveWaiting_.insert(address);
    database_.execute(
        "DELETE FROM pushes WHERE id IN (SELECT id FROM pushes WHERE address = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
        {address, maxWaitingPerDevice});
}

int Pushes::devicesOf(const std::string& accountId) {
    return database_.value("SELECT count(*) FROM push_devices WHERE account_id = ?", {accountId}).asInt().value_or(0);
}

int Pushes::sendToAccount(const std::string& accountId, std::string_view text, const wire::Value::Object& data) {
    const auto devices = database_.rows("SELECT address FROM push_devices WHERE account_id = ?", {accountId});
    for (const wire::Value& device : devices) sendToDevice(device[0].text(), text, data);
    return static_cast<int>(devices.size());
}

wire::Value::Array Pushes::waiting(const std::string& address) {
    wire::Value::Array messages;
    for (const wire::Value& row :
         database_.rows("SELECT id, message FROM pushes WHERE address = ? ORDER BY id", {address}))
        messages.emplace_back(wire::parseJson(row[1].text()).value_or(nullptr)).set("Id", row[0]);
    return messages;
}

bool Pushes::acknowledge(const std::string& address, std::int64_t upToId) {
    return database_.execute("DELETE FROM pushes WHERE address = ? AND id <= ?", {address, upToId});
}

wire::Value::Array Pushes::fetch(const std::string& address, std::optional<std::int64_t> received) {
    if (!mayHaveWaiting_.contains(address)) return {};
    const bool hasAcknowledged = received && acknowledge(address, *received);
    wire::Value::Array messages = waiting(address);
    // Only where nothing was taken away: were this transaction undone, what it acknowledged would be back.
    if (messages.empty() && !hasAcknowledged) mayHaveWaiting_.erase(address);
    return messages;
}

void Pushes::committed() {
    for (const std::string& address : dropped_) mayHaveWaiting_.erase(address);
    dropped_.clear();
}

void Pushes::reload() {
    mayHaveWaiting_.clear();
    for (const wire::Value& row : database_.rows("SELECT DISTINCT address FROM pushes"))
        mayHaveWaiting_.insert(row[0].text());
}

}  // namespace vantorra::server
