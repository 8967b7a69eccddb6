#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace vantorra {

/// What the device remembers between runs: ints and strings by key. Every change is saved; there is no commit.
/// Reading a key as the type it does not have gives the fallback.
class Preferences {
public:
    using Entries = std::map<std::string, std::variant<int, std::string>, std::less<>>;
    using Save = std::function<void(const Entries&)>;

    /// Without `save`, the preferences live in memory only.
    explicit Preferences(Entries entries = {}, Save save = {});

    bool hasKey(std::string_view key) const;
    int getInt(std::string_view key, int fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = "") const;

    void setInt(std::string_view key, int value);
    void setString(std::string_view key, std::string_view value);
    void deleteKey(std::string_view key);

    const Entries& all() const { return entries; }

private:
    void set(std::string_view key, Entries::mapped_type value);

    Entries entries;
    Save save;
};

}  // namespace vantorra
