#pragma once

#include <string_view>

/// The names that the client and the server's HTTP half agree on. docs/protocol-http.md gives each call's members.
namespace vantorra::wire {

namespace path {
inline constexpr std::string_view health = "/healthz";

inline constexpr std::string_view login = "/backend/login";
inline constexpr std::string_view linkFacebook = "/backend/link-facebook";
inline constexpr std::string_view balance = "/backend/currency/balance";
inline constexpr std::string_view addCurrency = "/backend/currency/add";
inline constexpr std::string_view subtractCurrency = "/backend/currency/subtract";
inline constexpr std::string_view userData = "/backend/user-data";
inline constexpr std::string_view statistics = "/backend/statistics";
inline constexpr std::string_view displayName = "/backend/display-name";
inline constexpr std::string_view contactEmail = "/backend/contact-email";
inline constexpr std::string_view playerEvent = "/backend/events/player";
inline constexpr std::string_view telemetryEvents = "/backend/events/telemetry";
inline constexpr std::string_view addFriend = "/backend/friends/add";
inline constexpr std::string_view friendTags = "/backend/friends/tags";
inline constexpr std::string_view report = "/backend/report";
inline constexpr std::string_view registerPush = "/backend/register-push";
inline constexpr std::string_view cloudFunction = "/backend/function";

inline constexpr std::string_view analytics = "/cloud/analytics";
inline constexpr std::string_view attributionStart = "/cloud/attribution/start";
inline constexpr std::string_view attributionEvent = "/cloud/attribution/event";
inline constexpr std::string_view storage = "/cloud/storage";
inline constexpr std::string_view pushes = "/cloud/pushes";
inline constexpr std::string_view houseAd = "/house_ad.json";
inline constexpr std::string_view support = "/app_support.php";

inline constexpr std::string_view signIn = "/sign-in";
inline constexpr std::string_view signOut = "/sign-out";
inline constexpr std::string_view graph = "/graph";  ///< a prefix: "/me" and "/ID/picture" follow it
}  // namespace path

/// What a session ticket or an access token follows in the Authorization header.
inline constexpr std::string_view bearerPrefix = "Bearer ";

/// The ways to log in; the last two are also the faces of the sign-in provider.
namespace identity {
inline constexpr std::string_view androidDevice = "AndroidDevice";
inline constexpr std::string_view iosDevice = "IosDevice";
inline constexpr std::string_view facebook = "Facebook";
inline constexpr std::string_view apple = "Apple";
}  // namespace identity

namespace error {
inline constexpr std::string_view invalidFacebookToken = "InvalidFacebookToken";
inline constexpr std::string_view invalidIdentityToken = "InvalidIdentityToken";
inline constexpr std::string_view accountAlreadyLinked = "AccountAlreadyLinked";
inline constexpr std::string_view linkedAccountAlreadyClaimed = "LinkedAccountAlreadyClaimed";
inline constexpr std::string_view accountBanned = "AccountBanned";
inline constexpr std::string_view accountNotFound = "AccountNotFound";
inline constexpr std::string_view notAuthenticated = "NotAuthenticated";
inline constexpr std::string_view insufficientFunds = "InsufficientFunds";
inline constexpr std::string_view nameNotAvailable = "NameNotAvailable";
inline constexpr std::string_view notFriends = "NotFriends";
inline constexpr std::string_view limitExceeded = "LimitExceeded";
inline constexpr std::string_view invalidParams = "InvalidParams";
inline constexpr std::string_view notFound = "NotFound";
inline constexpr std::string_view serviceUnavailable = "ServiceUnavailable";
inline constexpr std::string_view tooManyRequests =
    "TooManyRequests";  ///< from this address or for this account, for now

inline constexpr std::string_view invalidEmail = "InvalidEmail";
inline constexpr std::string_view passwordTooShort = "PasswordTooShort";
inline constexpr std::string_view wrongPassword = "WrongPassword";

// Raised by the client's end alone.
inline constexpr std::string_view connectionError = "ConnectionError";
inline constexpr std::string_view unreadableAnswer = "UnreadableAnswer";
}  // namespace error

namespace cloudFunction {
inline constexpr std::string_view loadFriendList = "loadFriendList";
inline constexpr std::string_view loadLeaderboardGlobal = "loadLeaderboardGlobal";
inline constexpr std::string_view loadLeaderboardFriend = "loadLeaderboardFriend";
inline constexpr std::string_view loadFriendStats = "loadFriendStats";
inline constexpr std::string_view sendPushToFriend = "SendPushToFriend";
}  // namespace cloudFunction

namespace statistic {
inline constexpr std::string_view coins = "BC_COIN";
inline constexpr std::string_view weekly = "BC_WEEKLY";  ///< adds up, and starts anew each Monday
}  // namespace statistic

namespace friendTag {
inline constexpr std::string_view none = "NoTag";
inline constexpr std::string_view blocked = "Block";
}  // namespace friendTag

inline constexpr std::string_view coinCurrency = "BC";
/// In a cloud function's row, the Facebook id and name of a player who has none.
inline constexpr std::string_view undefinedField = "undefined";

/// The most entries that the two leaderboard functions answer with.
inline constexpr int globalLeaderboardSize = 20;
inline constexpr int friendLeaderboardSize = 10;

inline constexpr int minPasswordLength = 6;

}  // namespace vantorra::wire
