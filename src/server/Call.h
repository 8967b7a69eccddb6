#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "wire/Http.h"
#include "wire/Value.h"

namespace vantorra::server {

struct Stores;

/// A message that a caller sent to one who has blocked him, which the chat answers as that one's game would.
struct UnheardMessage {
    std::string blocker;
    std::string text;
};

/// One HTTP request, read and (where its route asks for it) authenticated.
struct Call {
    wire::HttpTarget target;
    /// What the "*" of the route's path stood for.
    std::string wildcard;
    /// The token of the Authorization header, unchecked.
    std::string bearer;
    /// The caller, on a route for players.
    std::string accountId;
    /// The JSON object of a POST.
    wire::Value body;
    /// The caller's network address, as the server sees it.
    std::string peerAddress;
    /// Whether the address may make another account now; the handler that makes one says so in the other.
    bool mayCreateAccount = true;
    mutable bool hasCreatedAccount = false;
    /// Set by a handler that withheld the caller's message from one who blocked him.
    mutable std::optional<UnheardMessage> unheard;
};

struct Route {
    enum class Access { Anyone, Player };
    /// Whether a call adds to the data without a bound of its own: such calls stop once the database is full.
    enum class Growth { Bounded, Adds };

    std::string_view method;
    /// May hold one "*".
    std::string_view path;
    Access access;
    /// Runs inside the request's transaction, and refuses by throwing `Refusal`.
    wire::HttpResponse (*handle)(Stores&, const Call&);
    Growth growth = Growth::Bounded;
};

wire::HttpResponse jsonAnswer(const wire::Value& body = wire::Value::Object{}, int status = wire::status::ok);

/// In characters. Ids, names, keys and tokens all fit.
inline constexpr std::size_t maxShortText = 256;

// Each of these refuses with "InvalidParams" what is missing, of another kind, or too long.
std::string_view checkedText(std::string_view text, std::string_view what, std::size_t maxLength = maxShortText);
const std::string& requireText(const wire::Value& object, std::string_view key, std::size_t maxLength = maxShortText);
/// Empty where the member is missing.
const std::string& optionalText(const wire::Value& object, std::string_view key, std::size_t maxLength = maxShortText);
int requireInt(const wire::Value& object, std::string_view key);
const wire::Value& requireObject(const wire::Value& object, std::string_view key);

/// A name as others will see it: without blanks at either end. Refuses with "InvalidParams" a name that holds a control
/// character, or one that is invisible or turns the direction of the text around it.
std::string shownName(std::string_view name, std::string_view what);

/// The characters of UTF-8 text.
std::size_t lengthOf(std::string_view text);

}  // namespace vantorra::server
