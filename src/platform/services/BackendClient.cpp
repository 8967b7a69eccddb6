/*
 * Turns each call to the backend into a JSON-like `Value` and posts it through `caller_`, along
 * with a function that reads the answer where one is needed. A login stores the session ticket
 * that nearly all other calls send, so it has to succeed first; telemetry uses the entity token of
 * a context passed in instead. The currency calls share one path, which remembers the newest
 * balance of the session so that late answers cannot bring back an older one.
 */
#include "platform/services/BackendClient.h"

#include "platform/services/ClientConfig.h"

namespace vantorra {
namespace {

using wire::Value;

template <class Map>
Value toObject(const Map& map) {
    return Value::Object(map.begin(), map.end());
}

// Members that are not strings are left out: of {"a": "1", "b": 2} only `a` remains.
TextMap toTextMap(const Value& object) {
    TextMap texts;
    for (const auto& [key, value] : object.members())
        if (value.asString()) texts[key] = value.text();
    return texts;
}

// Gives nothing if the answer lacks what a session cannot do without, so that the login counts as
// failed instead of starting half empty.
std::optional<LoginResult> readLogin(const Value& answer) {
    const Value& entity = answer["Entity"];
    const Value& info = answer["Info"];
    // Kept as an optional to tell a missing balance, which fails the login, from a balance of 0,
    // which is fine.
    const auto coins = info["VirtualCurrency"][wire::coinCurrency].asInt();
    LoginResult result{
        .playFabId = answer["PlayFabId"].text(),
        .context = {answer["SessionTicket"].text(), entity["Token"].text(), entity["Id"].text(), entity["Type"].text()},
        .newlyCreated = answer["NewlyCreated"] == true,
        .lastLoginTime = answer["LastLoginTime"].text(),
        .titleData = toTextMap(info["TitleData"]),
        .coins = coins.value_or(0),
    };
    // The entity's fields are not checked here, so a result may come without an entity token.
    if (result.playFabId.empty() || result.context.SESSION_TICKET.empty() || result.lastLoginTime.empty() || !coins)
        return std::nullopt;
    // Assigned only if the answer has such an object, even an empty one; otherwise the member
    // keeps its default.
    if (info["UserData"].asObject()) result.userData = toTextMap(info["UserData"]);
    for (const auto& [name, value] : info["Statistics"].members())
        if (const auto number = value.asInt()) result.statistics[name] = *number;
    return result;
}

Value toValue(const TelemetryEvent& event) {
    return Value::Object{{"Name", event.name},
                         {"EventNamespace", event.eventNamespace},
                         {"Entity", Value::Object{{"Id", event.entityId}, {"Type", event.entityType}}},
                         {"CustomTags", toObject(event.customTags)},
                         {"Payload", event.payload}};
}

}  // namespace

BackendClient::BackendClient(Http& http, const ClientConfig& config) : config_(config), caller_(http, config) {}

void BackendClient::loginWithDevice(Platform platform, const std::string& deviceId, Reply<LoginResult> reply) {
    // Every platform other than iOS is sent as an Android device.
    login(platform == Platform::Ios ? wire::identity::iosDevice : wire::identity::androidDevice, deviceId,
          std::move(reply));
}

void BackendClient::loginWithFacebook(const std::string& accessToken, Reply<LoginResult> reply) {
    login(wire::identity::facebook, accessToken, std::move(reply));
}

void BackendClient::loginWithApple(const std::string& identityToken, Reply<LoginResult> reply) {
    login(wire::identity::apple, identityToken, std::move(reply));
}

void BackendClient::login(std::string_view kind, const std::string& identity, Reply<LoginResult> reply) {
    const Value body = Value::Object{{"TitleId", config_.PLAYFAB_TITLE_ID},
                                     {"Kind", kind},
                                     {"Identity", identity},
                                     {"CreateAccount", true},
                                     {"CombinedInfo", true}};
    // No ticket is sent, as there may be no session yet. `reply` is not moved, unlike in the other
    // calls: the capture reads `reply.owner` in the same argument list, whose order of evaluation
    // is not fixed, so a move might empty it first.
    caller_.post(wire::path::login, {}, body, reply, [this, owner = reply.owner](const Value& answer) {
        auto result = readLogin(answer);
        // A login that was given up must not take the place of the session in force.
        if (result && owner.isAlive()) {
            sessionTicket_ = result->context.SESSION_TICKET;
            // Versions of the former session mean nothing in the new one. If version 90 were kept,
            // a first answer with version 3 would be taken for an old one, and the former balance
            // returned.
            newestBalance_ = {};
        }
        return result;
    });
}

void BackendClient::linkFacebook(const std::string& accessToken, Reply<> reply) {
    caller_.post(wire::path::linkFacebook, sessionTicket_, Value::Object{{"AccessToken", accessToken}},
                 std::move(reply));
}

void BackendClient::addCoins(int amount, const std::string& key, Reply<int> reply) {
    callCurrency(wire::path::addCurrency, Value::Object{{"Amount", amount}, {"Key", key}}, std::move(reply));
}

void BackendClient::subtractCoins(int amount, Reply<int> reply) {
    // Carries no key, so a repeated request looks just like a second charge; `subtractCoinsOnce`
    // sends the caller's key along.
    callCurrency(wire::path::subtractCurrency, Value::Object{{"Amount", amount}}, std::move(reply));
}

void BackendClient::subtractCoinsOnce(int amount, const std::string& key, Reply<int> reply) {
    callCurrency(wire::path::subtractCurrency, Value::Object{{"Amount", amount}, {"Key", key}}, std::move(reply));
}

void BackendClient::loadBalance(Reply<int> reply) {
    // Needs no members of its own, since `callCurrency` adds the currency.
    callCurrency(wire::path::balance, {}, std::move(reply));
}

// The common path of all calls that answer with a balance. It adds the currency to the body and
// gives the caller the newest balance known, which need not be the one in its own answer.
void BackendClient::callCurrency(std::string_view path, Value body, Reply<int> reply) {
    body.set("VirtualCurrency", wire::coinCurrency);
    caller_.post(path, sessionTicket_, body, std::move(reply),
                 [this, ticket = sessionTicket_](const Value& answer) -> std::optional<int> {
                     const auto coins = answer["Balance"].asInt();
                     const auto version = answer["Version"].asInt64();
                     // Without a version the balance could not be put in order, so the answer
                     // counts as unreadable.
                     if (!coins || !version) return std::nullopt;
                     // An answer to an earlier session still goes to its caller, but must not
                     // touch the balance of the present one.
                     if (ticket != sessionTicket_) return coins;
                     // Answers may overtake each other. If version 8 with 50 coins comes first and
                     // version 7 with 80 after it, both callers get 50. An equal version is taken
                     // again, so a repeated answer does no harm.
                     if (*version >= newestBalance_.version) newestBalance_ = {*coins, *version};
                     return newestBalance_.coins;
                 });
}

void BackendClient::updateUserData(const TextMap& data, Reply<> reply) {
    caller_.post(wire::path::userData, sessionTicket_, Value::Object{{"Data", toObject(data)}}, std::move(reply));
}

void BackendClient::updateStatistics(const Statistics& statistics, Reply<> reply) {
    caller_.post(wire::path::statistics, sessionTicket_, Value::Object{{"Statistics", toObject(statistics)}},
                 std::move(reply));
}

void BackendClient::updateDisplayName(const std::string& name, Reply<std::string> reply) {
    // The caller gets the name from the answer, which may differ from the one sent.
    caller_.post(wire::path::displayName, sessionTicket_, Value::Object{{"DisplayName", name}}, std::move(reply),
                 textMember("DisplayName"));
}

void BackendClient::updateContactEmail(const std::string& address, Reply<> reply) {
    caller_.post(wire::path::contactEmail, sessionTicket_, Value::Object{{"EmailAddress", address}}, std::move(reply));
}

void BackendClient::writePlayerEvent(const std::string& name, const Value& body, Reply<> reply) {
    caller_.post(wire::path::playerEvent, sessionTicket_, Value::Object{{"EventName", name}, {"Body", body}},
                 std::move(reply));
}

void BackendClient::writeTelemetryEvents(const AuthenticationContext& context,
                                         const std::vector<TelemetryEvent>& events, Reply<> reply) {
    Value::Array list;
    for (const TelemetryEvent& event : events) list.push_back(toValue(event));
    // Authorised by the given context and not by `sessionTicket_`, so a login in the meantime does
    // not change whose token these events carry. They keep their order, and an empty vector still
    // posts an empty list.
    caller_.post(wire::path::telemetryEvents, context.ENTITY_TOKEN, Value::Object{{"Events", std::move(list)}},
                 std::move(reply));
}

void BackendClient::addFriend(const std::string& friendId, Reply<> reply) {
    caller_.post(wire::path::addFriend, sessionTicket_, Value::Object{{"FriendPlayFabId", friendId}}, std::move(reply));
}

void BackendClient::setFriendTag(const std::string& friendId, std::string_view tag, Reply<> reply) {
    // The tag travels as a list with a single entry.
    caller_.post(wire::path::friendTags, sessionTicket_,
                 Value::Object{{"FriendPlayFabId", friendId}, {"Tags", Value::Array{tag}}}, std::move(reply));
}

void BackendClient::reportPlayer(const std::string& reporteeId, Reply<> reply) {
    caller_.post(wire::path::report, sessionTicket_, Value::Object{{"ReporteeId", reporteeId}}, std::move(reply));
}

void BackendClient::registerForPush(const std::string& deviceToken, const std::string& confirmationMessage,
                                    Reply<> reply) {
    caller_.post(wire::path::registerPush, sessionTicket_,
                 Value::Object{{"DeviceToken", deviceToken}, {"ConfirmationMessage", confirmationMessage}},
                 std::move(reply));
}

void BackendClient::callFunction(std::string_view name, const Value& parameter, Reply<std::vector<std::string>> reply) {
    // The parameter is passed on as it is. Only the strings under `returnLogValue` within the
    // function's result reach the caller; the rest of the answer is dropped.
    caller_.post(wire::path::cloudFunction, sessionTicket_,
                 Value::Object{{"FunctionName", name}, {"FunctionParameter", parameter}}, std::move(reply),
                 [](const Value& answer) { return answer["FunctionResult"]["returnLogValue"].asStrings(); });
}

}  // namespace vantorra
