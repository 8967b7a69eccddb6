/*
 * Checks the body of each client call, hands the work to the matching store and wraps the result
 * as a JSON answer. The table at the end binds each path to one handler and to who may call it.
 * Login is the entry: it is open to anyone and gives out the session ticket, while the other
 * handlers act for `call.accountId`. Bad input leaves a handler as a thrown `Refusal`, so the
 * answers built here are those of success. The handlers keep no state of their own; what lasts
 * lives in `Stores`, which also holds limits such as the length of a friend list.
 */
#include "server/backend/BackendRoutes.h"

#include <array>

#include "server/Stores.h"
#include "server/backend/CloudFunctions.h"
#include "server/store/Refusal.h"

namespace vantorra::server {
namespace {

using wire::HttpResponse;
using wire::Value;

constexpr std::size_t maxRecordValueLength = 1000;
constexpr std::size_t minDisplayNameLength = 3;
constexpr std::size_t maxDisplayNameLength = 25;
constexpr std::size_t maxTelemetryBatch = 25;
constexpr std::string_view playerEntityType = "player";

// Shared by login and by linking, so both accept the same tokens. The identity is made of the
// provider and the user's id, not of the token: a player who comes back with a fresh token still
// finds his account.
Identity signedInIdentity(Stores& stores, std::string_view provider, std::string_view token) {
    if (const auto user = stores.signIn.userOf(provider, token)) return {provider, user->id};
    throw Refusal(
        provider == wire::identity::facebook ? wire::error::invalidFacebookToken : wire::error::invalidIdentityToken,
        "The token is unknown or has expired.");
}

Identity loginIdentity(Stores& stores, const Value& body) {
    const std::string& kind = requireText(body, "Kind");
    // Both device kinds lead to the same sort of identity, since the kind is not passed on to
    // `ofDevice`.
    if (kind == wire::identity::androidDevice || kind == wire::identity::iosDevice)
        return Identity::ofDevice(requireText(body, "Identity"));
    for (const std::string_view provider : {wire::identity::facebook, wire::identity::apple})
        if (kind == provider) return signedInIdentity(stores, provider, body["Identity"].text());
    throw Refusal(wire::error::invalidParams, "There is no such way to log in.");
}

// The three currency calls all answer in this form, so a client reads the balance the same way
// after asking, adding or subtracting.
Value toValue(const Balance& balance) {
    return Value::Object{{"Balance", balance.coins}, {"Version", balance.version}};
}

Value combinedInfo(Stores& stores, const std::string& accountId) {
    return Value::Object{
        {"TitleData", Value::Object(stores.titleData.begin(), stores.titleData.end())},
        {"UserData", stores.records.all(accountId)},
        {"Statistics", stores.statistics.all(accountId)},
        {"VirtualCurrency", Value::Object{{std::string(wire::coinCurrency), stores.wallets.balance(accountId).coins}}}};
}

// The order of the steps matters. The refusals for a missing account come before `create`, so a
// refused newcomer leaves no account behind. The ban is checked before the login is recorded and
// before a ticket is opened, so a banned player gets neither.
HttpResponse login(Stores& stores, const Call& call) {
    const Identity identity = loginIdentity(stores, call.body);
    const auto known = stores.accounts.find(identity);
    // A missing "CreateAccount" counts as no: the value must be exactly true. An unknown identity
    // is then told that it has no account, and the client can ask again with the flag set.
    if (!known && call.body["CreateAccount"] != true)
        throw Refusal(wire::error::accountNotFound, "This identity has no account.");
    if (!known && !call.mayCreateAccount)
        throw Refusal(wire::error::tooManyRequests, "Too many accounts were made from this address; try again later.");
    // Room is asked for only when an account is about to be made, so players who have one can
    // still log in when the stores are full.
    if (!known) stores.requireRoom();
    const std::string accountId = known ? *known : stores.accounts.create(identity);
    // Only new accounts count against the address; returning players can log in from it without
    // using up its quota.
    if (!known) stores.addressQuota.countUnder(stores.database, accountId, call.peerAddress);
    call.hasCreatedAccount = !known;
    stores.bans.requireAbsent(accountId);

    Value answer = Value::Object{{"PlayFabId", accountId},
                                 {"NewlyCreated", !known},
                                 {"LastLoginTime", formatTimestamp(stores.accounts.recordLogin(accountId))}};
    // The bundle takes several reads across the stores, so it is built only for clients that ask
    // for it.
    if (call.body["CombinedInfo"] == true) answer.set("Info", combinedInfo(stores, accountId));
    // A player is the only entity there is, so his ticket also serves as its token.
    const std::string ticket = stores.sessions.open(accountId);
    answer.set("SessionTicket", ticket);
    answer.set("Entity", Value::Object{{"Id", accountId}, {"Type", playerEntityType}, {"Token", ticket}});
    return jsonAnswer(answer);
}

// Needs a logged-in player: the Facebook identity is attached to `call.accountId`, and a token
// that cannot be resolved is refused before `link` is reached.
HttpResponse linkFacebook(Stores& stores, const Call& call) {
    stores.accounts.link(call.accountId,
                         signedInIdentity(stores, wire::identity::facebook, call.body["AccessToken"].text()));
    return jsonAnswer();
}

void requireCoinCurrency(const Value& body) {
    if (body["VirtualCurrency"].text() != wire::coinCurrency)
        throw Refusal(wire::error::invalidParams, "There is no such currency.");
}

// Zero is a valid amount; -1 is refused. The sign must be checked here because adding and
// subtracting are separate calls: a negative amount would turn one into the other.
int coinAmount(const Value& body) {
    requireCoinCurrency(body);
    const int amount = requireInt(body, "Amount");
    if (amount < 0) throw Refusal(wire::error::invalidParams, "Amount must not be negative.");
    return amount;
}

HttpResponse balance(Stores& stores, const Call& call) {
    requireCoinCurrency(call.body);
    return jsonAnswer(toValue(stores.wallets.balance(call.accountId)));
}

HttpResponse addCurrency(Stores& stores, const Call& call) {
    // Checked before the body is even read, so no coins move unless this passes. Reading a balance
    // does not ask for it.
    stores.integrity.requireSound();
    return jsonAnswer(
        toValue(stores.wallets.add(call.accountId, coinAmount(call.body), optionalText(call.body, "Key"))));
}

HttpResponse subtractCurrency(Stores& stores, const Call& call) {
    stores.integrity.requireSound();
    return jsonAnswer(
        toValue(stores.wallets.subtract(call.accountId, coinAmount(call.body), optionalText(call.body, "Key"))));
}

HttpResponse updateUserData(Stores& stores, const Call& call) {
    const Value& data = requireObject(call.body, "Data");
    for (const auto& [key, value] : data.members()) {
        checkedText(key, "A key");
        // An empty text is stored as it is and skips `requireText`; any other value must pass as
        // text within the length limit.
        stores.records.set(call.accountId, key, value == "" ? "" : requireText(data, key, maxRecordValueLength));
    }
    return jsonAnswer();
}

HttpResponse updateStatistics(Stores& stores, const Call& call) {
    const Value& statistics = requireObject(call.body, "Statistics");
    for (const auto& [name, value] : statistics.members()) {
        checkedText(name, "A name");
        stores.statistics.update(call.accountId, name, requireInt(statistics, name));
    }
    return jsonAnswer();
}

HttpResponse updateDisplayName(Stores& stores, const Call& call) {
    // What is checked, stored and sent back is the result of `shownName`, not the raw input. The
    // client should therefore take the name from the answer, as it may differ from the one it
    // sent.
    const std::string name = shownName(call.body["DisplayName"].text(), "DisplayName");
    checkedText(name, "DisplayName", maxDisplayNameLength);
    // The lower bound is inclusive: a name of length 2 is refused, one of length 3 passes.
    if (lengthOf(name) < minDisplayNameLength) throw Refusal(wire::error::invalidParams, "DisplayName is too short.");
    stores.accounts.setDisplayName(call.accountId, name);
    return jsonAnswer(Value::Object{{"DisplayName", name}});
}

HttpResponse updateContactEmail(Stores& stores, const Call& call) {
    const std::string& address = call.body["EmailAddress"].text();
    requireEmailAddress(address);
    stores.accounts.setContactEmail(call.accountId, address);
    return jsonAnswer();
}

HttpResponse writePlayerEvent(Stores& stores, const Call& call) {
    // The event's "Body" is archived without a check of its form, whereas the name must be a text.
    stores.archive.addEvent(EventChannel::Player, call.accountId, requireText(call.body, "EventName"),
                            call.body["Body"]);
    return jsonAnswer();
}

HttpResponse writeTelemetryEvents(Stores& stores, const Call& call) {
    const Value::Array* events = call.body["Events"].asArray();
    // `asArray` gives null for anything but an array, so that test must come first. An empty array
    // passes and stores nothing; 25 events pass and 26 are refused.
    if (!events || events->size() > maxTelemetryBatch)
        throw Refusal(wire::error::invalidParams, "Events must be a short array.");
    for (const Value& event : *events) {
        // Each event names its own entity, and it must be the caller: otherwise a player could
        // file events under another's id.
        if (event["Entity"]["Id"].text() != call.accountId)
            throw Refusal(wire::error::notAuthenticated, "An event concerns another entity.");
        stores.archive.addEvent(EventChannel::Telemetry, call.accountId, requireText(event, "Name"), event);
    }
    return jsonAnswer();
}

HttpResponse addFriend(Stores& stores, const Call& call) {
    const std::string& friendId = requireText(call.body, "FriendPlayFabId");
    // The friend must exist before he is put on the list. `setFriendTags` needs no such check,
    // because `setTag` demands that he is on the list already.
    stores.accounts.requireExisting(friendId);
    stores.friends.add(call.accountId, friendId);
    return jsonAnswer();
}

HttpResponse setFriendTags(Stores& stores, const Call& call) {
    const Value& tags = call.body["Tags"];
    // A friend holds one tag, though the call takes an array. A tag is removed by sending the
    // "none" tag, not an empty array, which is refused here.
    if (tags.items().size() != 1) throw Refusal(wire::error::invalidParams, "Tags must hold exactly one tag.");
    stores.friends.setTag(call.accountId, requireText(call.body, "FriendPlayFabId"), tags[0].text());
    return jsonAnswer();
}

HttpResponse reportPlayer(Stores& stores, const Call& call) {
    const std::string& reporteeId = requireText(call.body, "ReporteeId");
    if (reporteeId == call.accountId) throw Refusal(wire::error::invalidParams, "A player cannot report himself.");
    stores.accounts.requireExisting(reporteeId);
    stores.archive.addReport({call.accountId, reporteeId});
    return jsonAnswer();
}

HttpResponse registerPush(Stores& stores, const Call& call) {
    const std::string& address = requireText(call.body, "DeviceToken");
    const std::string& confirmation = optionalText(call.body, "ConfirmationMessage");
    stores.pushes.registerDevice(call.accountId, address);
    // The confirmation goes to the address just registered, not to the player's other devices.
    // Without a message the registration is silent.
    if (!confirmation.empty()) stores.pushes.sendToDevice(address, confirmation, {});
    return jsonAnswer();
}

HttpResponse callFunction(Stores& stores, const Call& call) {
    const auto rows = runCloudFunction(stores, call);
    // The rows sit two levels deep, under "FunctionResult" and then "returnLogValue", which is
    // where the client looks for them whichever function ran.
    return jsonAnswer(Value::Object{{"FunctionResult", Value::Object{{"returnLogValue", Value::arrayOf(rows)}}}});
}

using enum Route::Access;
using enum Route::Growth;

// A new call needs a handler above and a row here. A handler that reads `call.accountId` belongs
// under `Player`. The rows marked `Adds` are the three whose handlers write to the archive.
constexpr std::array routes{
    Route{"POST", wire::path::login, Anyone, login},
    Route{"POST", wire::path::linkFacebook, Player, linkFacebook},
    Route{"POST", wire::path::balance, Player, balance},
    Route{"POST", wire::path::addCurrency, Player, addCurrency},
    Route{"POST", wire::path::subtractCurrency, Player, subtractCurrency},
    Route{"POST", wire::path::userData, Player, updateUserData},
    Route{"POST", wire::path::statistics, Player, updateStatistics},
    Route{"POST", wire::path::displayName, Player, updateDisplayName},
    Route{"POST", wire::path::contactEmail, Player, updateContactEmail},
    Route{"POST", wire::path::playerEvent, Player, writePlayerEvent, Adds},
    Route{"POST", wire::path::telemetryEvents, Player, writeTelemetryEvents, Adds},
    Route{"POST", wire::path::addFriend, Player, addFriend},
    Route{"POST", wire::path::friendTags, Player, setFriendTags},
    Route{"POST", wire::path::report, Player, reportPlayer, Adds},
    Route{"POST", wire::path::registerPush, Player, registerPush},
    Route{"POST", wire::path::cloudFunction, Player, callFunction},
};

}  // namespace

std::span<const Route> backendRoutes() {
    // The span stays valid for the whole run, since the table has static storage.
    return routes;
}

}  // namespace vantorra::server
