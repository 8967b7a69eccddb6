/*
 * Encodes and decodes URLs and their queries. parseTarget cuts the text into path, keys and values
 * before it unescapes them, so an escaped "?", "&" or "=" stays part of the data. The cutting is
 * done by takeUntil, which shortens a view from the front, and one broken escape makes the whole
 * target fail.
 */
#include "wire/Http.h"

#include <algorithm>
#include <charconv>

namespace vantorra::wire {
namespace {

bool isUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

/// Takes from `text` what stands before the first `separator`, and the separator.
std::string_view takeUntil(std::string_view& text, char separator) {
    const std::string_view taken = text.substr(0, text.find(separator));
    // Without a separator everything is taken, and the minimum keeps the cut within the text,
    // leaving it empty.
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

/// In a query, as web forms write it, "+" is a blank.
std::optional<std::string> unescapeQueryPart(std::string_view text) {
    std::string spaced(text);
    // Has to come before the unescaping, or a "+" sent as "%2B" would turn into a blank too.
    std::ranges::replace(spaced, '+', ' ');
    return unescapeUrl(spaced);
}

std::optional<std::string_view> withoutOrigin(std::string_view url) {
    if (url.starts_with('/')) return url;
    constexpr std::string_view afterScheme = "://";
    const std::size_t scheme = url.find(afterScheme);
    if (scheme == std::string_view::npos) return std::nullopt;
    return url.substr(std::min(url.find_first_of("/?", scheme + afterScheme.size()), url.size()));
}

}  // namespace

std::string escapeUrl(std::string_view text) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string escaped;
    for (const char c : text) {
        // A plain char may be negative from 0x80 on and would index outside the digits. Byte 0xC3
        // becomes "%C3".
        const auto byte = static_cast<unsigned char>(c);
        if (isUnreserved(c))
            escaped += c;
        else
            escaped += {'%', digits[byte / 16], digits[byte % 16]};
    }
    return escaped;
}

std::optional<std::string> unescapeUrl(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            plain += text[i];
            continue;
        }
        if (text.size() - i < 3) return std::nullopt;
        unsigned char byte = 0;
        const char* digits = text.data() + i + 1;
        // Both characters must be used up as hex digits, so "%4G" is refused.
        if (std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2) return std::nullopt;
        plain += static_cast<char>(byte);
        i += 2;
    }
    return plain;
}

std::string formatQuery(std::initializer_list<std::pair<std::string_view, std::string_view>> pairs) {
    std::string query;
    for (const auto& [key, value] : pairs) {
        if (!query.empty()) query += '&';
        // Keys are written as they are, so callers must pass ones that need no escaping.
        query.append(key).append("=").append(escapeUrl(value));
    }
    return query;
}

std::string_view HttpTarget::operator[](std::string_view key) const {
    const auto found = query.find(key);
    // A missing key and an empty value look the same to the caller.
    return found == query.end() ? std::string_view() : found->second;
}

std::optional<HttpTarget> parseTarget(std::string_view url) {
    auto rest = withoutOrigin(url);
    if (!rest) return std::nullopt;
    auto path = unescapeUrl(takeUntil(*rest, '?'));
    if (!path) return std::nullopt;

    HttpTarget target{.path = path->empty() ? "/" : std::move(*path)};
    while (!rest->empty()) {
        std::string_view pair = takeUntil(*rest, '&');
        // A pair without "=" becomes a key with an empty value.
        auto key = unescapeQueryPart(takeUntil(pair, '='));
        auto value = unescapeQueryPart(pair);
        if (!key || !value) return std::nullopt;
        // A repeated key keeps its last value: "a=1&a=2" leaves 2.
        target.query[std::move(*key)] = std::move(*value);
    }
    return target;
}

}  // namespace vantorra::wire
