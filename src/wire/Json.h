#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "wire/Value.h"

namespace vantorra::wire {

struct JsonLimits {
    std::size_t maxBytes = 4 * 1024 * 1024;
    /// Arrays and objects inside one another; `[[]]` has depth 2.
    std::size_t maxDepth = 32;
};

/// Empty for a text that is not one well-formed UTF-8 JSON value within the limits; `error` then says why, in one line
/// that may quote the text.
std::optional<Value> parseJson(std::string_view text, JsonLimits limits = {}, std::string* error = nullptr);

/// Empty too for any other value than an object.
std::optional<Value> parseJsonObject(std::string_view text);

/// Compact JSON, members sorted by key. Always well-formed: bytes that are not UTF-8 become U+FFFD, and a number that
/// is not finite becomes null.
std::string toJson(const Value& value);
/// How many bytes at the start of `text` go into a JSON string as they are: well-formed UTF-8, with nothing that needs
/// escaping.
std::size_t plainLength(std::string_view text);
void appendJson(std::string& out, const Value& value);

}  // namespace vantorra::wire
