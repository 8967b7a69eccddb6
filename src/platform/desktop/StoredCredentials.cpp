/*
 * Keeps a profile's secrets in memory and writes them all out on each change, as one JSON object.
 * The file with the keyring id decides where they live: if it exists they are read from and
 * written to the keyring, otherwise a file in the profile. A new profile tries the keyring first,
 * and the choice then stays.
 */
#include "platform/desktop/StoredCredentials.h"

#include <utility>

#include "platform/desktop/Files.h"
#include "platform/desktop/Keyring.h"
#include "platform/desktop/System.h"
#include "wire/Json.h"

namespace vantorra {
namespace {

constexpr const char* credentialsFile = "credentials.json";
/// Says that the credentials are in the keyring, and under which id.
constexpr const char* keyringIdFile = "keyring-id";
constexpr const char* deviceIdName = "device-id";

}  // namespace

// The id is read through `profile`, which is initialised first; `folder` has been moved from by
// then.
StoredCredentials::StoredCredentials(std::filesystem::path folder, const Log& log)
    : profile(std::move(folder)), log(log), keyringId(readFile(profile / keyringIdFile)) {
    const auto text = readStore();
    if (!text) {
        create();
        return;
    }
    // Text that does not parse becomes null, so that it meets the same checks as text without a
    // device id.
    const wire::Value json = wire::parseJson(*text).value_or(nullptr);
    if (json[deviceIdName].text().empty() && !keyringId) {
        log.warning("The credentials were damaged and are set aside as {}",
                    setAside(profile / credentialsFile).string());
        isDamageUnreported = true;
        create();
        return;
    }
    if (json[deviceIdName].text().empty()) {
        throw std::runtime_error(
            fmt::format("the credentials of {} are damaged: restore {}, or remove it to start anew", profile.string(),
                        keyringIdFile));
    }
    for (const auto& [name, secret] : json.members()) secrets.emplace(name, secret.text());
}

std::optional<std::string> StoredCredentials::get(const std::string& name) const {
    const auto found = secrets.find(name);
    return found == secrets.end() ? std::nullopt : std::optional(found->second);
}

void StoredCredentials::set(const std::string& name, const std::string& secret) {
    // The exchange stores the new secret and yields the old one, so setting an unchanged secret
    // costs no write.
    if (std::exchange(secrets[name], secret) != secret) save();
}

void StoredCredentials::erase(const std::string& name) {
    if (secrets.erase(name) != 0) save();
}

const std::string& StoredCredentials::deviceId() const {
    // Present once the constructor is done, which finds an id, makes one or throws.
    return secrets.at(deviceIdName);
}

std::optional<std::string> StoredCredentials::readStore() const {
    if (!keyringId) return readFile(profile / credentialsFile);
    if (auto text = keyring::read(*keyringId)) return text;
    throw std::runtime_error(fmt::format(
        "the system keyring does not give the credentials of {}: unlock it, or remove {} there to start anew",
        profile.string(), keyringIdFile));
}

void StoredCredentials::create() {
    secrets.emplace(deviceIdName, randomId());
    // The secrets go in before the id file is written, so that the file never points to an entry
    // the keyring refused.
    if (std::string id = randomId(); keyring::write(id, toText())) {
        replaceFile(profile / keyringIdFile, id);
        keyringId = std::move(id);
    } else {
        replaceFile(profile / credentialsFile, toText());
    }
}

std::string StoredCredentials::toText() const {
    return wire::toJson(wire::Value::Object(secrets.begin(), secrets.end()));
}

void StoredCredentials::save() const {
    // No falling back to the file here: while the id file exists, the next start reads only the
    // keyring.
    if (keyringId) {
        if (!keyring::write(*keyringId, toText())) log.error("The keyring did not take the credentials");
        return;
    }
    try {
        replaceFile(profile / credentialsFile, toText());
    } catch (const std::system_error& error) {
        log.error("The credentials are not saved: {}", error.what());
    }
}

}  // namespace vantorra
