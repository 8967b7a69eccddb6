#include "server/rooms/PropertyWrites.h"

#include <algorithm>
#include <cstdint>

#include "server/NameRule.h"

namespace vantorra::server {

using wire::Refusal;
using wire::Value;

namespace {

/// What a property holds of the server's memory, near enough: its key and its text.
std::size_t bytesOf(const std::string& key, const Value& value) {
    constexpr std::size_t bytesOfOther = sizeof(std::int64_t);
    const std::string* text = value.asString();
    return key.size() + (text ? text->size() : bytesOfOther);
}

std::size_t bytesOf(const wire::Properties& properties) {
    std::size_t bytes = 0;
    for (const auto& [key, value] : properties) bytes += bytesOf(key, value);
    return bytes;
}

/// Names that other players are shown: a player's own, and those of the seats.
bool isNameKey(std::string_view key) {
    return key == "DisplayName" || key == "LABEL_DISPLAY_NAME" ||
           (wire::isSeatKey(key) && key.ends_with("_DISPLAY_NAME"));
}

/// An empty name is a player who has none yet, and is shown as such.
bool isFitProperty(const std::string& key, const Value& value) {
    return !isNameKey(key) || value.isNull() || value == "" || (value.asString() && isFitName(value.text()));
}

}  // namespace

Verdict judgeWrite(const wire::Properties& properties, const Value& changes, wire::PropertyLimits limits) {
    if (!wire::isProperties(changes) || !std::ranges::all_of(changes.members(), [](const auto& change) {
            return isFitProperty(change.first, change.second);
        }))
        return Refusal::Malformed;
    std::size_t size = properties.size();
    std::size_t bytes = bytesOf(properties);
    for (const auto& [key, value] : changes.members()) {
        const auto old = properties.find(key);
        bytes += bytesOf(key, value);
        if (old == properties.end())
            ++size;
        else
            bytes -= bytesOf(key, old->second);
    }
    return size > limits.count || bytes > limits.bytes ? Verdict(Refusal::TooMany) : std::nullopt;
}

bool mayWriteAsMember(const std::string& key) {
    return wire::isSeatCoinsKey(key);
}

}  // namespace vantorra::server
