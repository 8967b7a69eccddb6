#pragma once

#include <filesystem>

#include "platform/device/Credentials.h"
#include "platform/device/Log.h"

namespace vantorra {

/// A profile's credentials: in the system keyring if one answered when the profile was made, otherwise in a file
/// that only its owner can read.
class StoredCredentials final : public Credentials {
public:
    /// Throws when the profile has credentials that cannot be read now: going on without them would make a new
    /// device id, and with it shut a guest out of his account. A damaged file cannot be read later either: it is set
    /// aside, and the credentials begin anew.
    StoredCredentials(std::filesystem::path folder, const Log& log);

    std::optional<std::string> get(const std::string& name) const override;
    void set(const std::string& name, const std::string& secret) override;
    void erase(const std::string& name) override;

    const std::string& deviceId() const;

private:
    std::optional<std::string> readStore() const;
    void create();
    std::string toText() const;
    void save() const;

    std::filesystem::path profile;
    const Log& log;
    std::optional<std::string> keyringId;
    std::map<std::string, std::string> secrets;
};

}  // namespace vantorra
