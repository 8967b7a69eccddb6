#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace vantorra {

/// What the device remembers between runs: ints and strings by key. Every change is saved, in its own time; `flush`
/// waits until what has changed so far would outlive the process. Reading a key as the type it does not have gives
/// the fallback.
class Preferences {
public:
    using Entries = std::map<std::string, std::variant<int, std::string>, std::less<>>;
    using Save = std::function<void(const Entries&)>;
    using Flush = std::function<void()>;

    /// Without `save`, the preferences live in memory only. `save` may only start the writing; `flush` finishes it.
    explicit Preferences(Entries entries = {}, Save save = {}, Flush flush = {});

    bool hasKey(std::string_view key) const;
    int getInt(std::string_view key, int fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = "") const;

    void setInt(std::string_view key, int value);
    void setString(std::string_view key, std::string_view value);
    void deleteKey(std::string_view key);

    /// Returns once every change made so far is on the device's disk, whichever thread writes it. What is sent
    /// afterwards may rely on it: a crash from now on finds it there.
    void flush() const;

    const Entries& all() const { return entries; }

private:
    void set(std::string_view key, Entries::mapped_type value);

    Entries entries;
    Save save;
    Flush flush_;
};

}  // namespace vantorra
