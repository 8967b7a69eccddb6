#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace vantorra::wire {

/// The largest request body that the server reads.
inline constexpr std::size_t maxHttpBodyBytes = 256 * 1024;
/// The largest request line with its headers. A support mail travels in the query, escaped.
inline constexpr std::size_t maxHttpHeaderBytes = 64 * 1024;

inline constexpr std::string_view jsonContentType = "application/json";

namespace status {
inline constexpr int unreachable = 0;  ///< no answer came; the body says why
inline constexpr int ok = 200;
inline constexpr int badRequest = 400;
inline constexpr int unauthorized = 401;
inline constexpr int forbidden = 403;
inline constexpr int notFound = 404;
inline constexpr int payloadTooLarge = 413;
inline constexpr int tooManyRequests = 429;
inline constexpr int internalError = 500;
inline constexpr int unavailable = 503;
}  // namespace status

struct HttpRequest {
    std::string method = "GET";
    std::string url;            ///< absolute, or from the path on; the server takes both
    std::string authorization;  ///< the header's whole value; empty for none
    std::string contentType;
    std::string body;
    /// The client's network address as the server sees it; the server fills it in, and a client leaves it empty.
    std::string peerAddress;
};

struct HttpResponse {
    int status = status::unreachable;
    std::string contentType;
    std::string body;

    bool ok() const { return status == status::ok; }
};

using HttpCallback = std::function<void(HttpResponse)>;

/// Percent-encodes every byte but letters, digits and "-._~": safe as a path segment or a query value.
std::string escapeUrl(std::string_view text);

/// Undoes percent-encoding; nothing for a broken escape.
std::optional<std::string> unescapeUrl(std::string_view text);

/// "a=1&b=2", with the values escaped.
std::string formatQuery(std::initializer_list<std::pair<std::string_view, std::string_view>> pairs);

/// What a URL asks of its host, unescaped.
struct HttpTarget {
    std::string path;
    std::map<std::string, std::string, std::less<>> query;

    /// The query's value for `key`; empty when it has none.
    std::string_view operator[](std::string_view key) const;
};

/// Reads an absolute URL or a bare target; nothing when it is neither or holds a broken escape.
std::optional<HttpTarget> parseTarget(std::string_view url);

}  // namespace vantorra::wire
