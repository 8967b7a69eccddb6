#pragma once

#include <map>
#include <optional>
#include <string>

namespace vantorra {

/// The protected store for what would let somebody else into the player's account.
class Credentials {
public:
    virtual ~Credentials() = default;

    virtual std::optional<std::string> get(const std::string& name) const = 0;
    virtual void set(const std::string& name, const std::string& secret) = 0;
    virtual void erase(const std::string& name) = 0;

    /// The store was found damaged and begun anew, and the player has not been told yet. The last login is not to be
    /// gone on from: what it needed is gone.
    bool isDamageUnreported = false;
};

class MemoryCredentials final : public Credentials {
public:
    std::optional<std::string> get(const std::string& name) const override {
        const auto found = secrets.find(name);
        return found == secrets.end() ? std::nullopt : std::optional(found->second);
    }
    void set(const std::string& name, const std::string& secret) override { secrets[name] = secret; }
    void erase(const std::string& name) override { secrets.erase(name); }

private:
    std::map<std::string, std::string> secrets;
};

}  // namespace vantorra
