#include "server/cloud/CloudRoutes.h"

#include <array>

#include <fmt/core.h>

#include "server/Stores.h"
#include "server/cloud/Portrait.h"
#include "server/store/Refusal.h"
#include "server/store/Secrets.h"

namespace vantorra::server {
namespace {

using wire::HttpResponse;
using wire::Value;

constexpr std::size_t maxObjectNameLength = 1024;
constexpr std::size_t maxObjectLength = 64 * 1024;
constexpr std::size_t maxMailLength = 4000;

HttpResponse health(Stores& stores, const Call&) {
    return stores.integrity.healthAnswer();
}

HttpResponse logAnalyticsEvent(Stores& stores, const Call& call) {
    stores.archive.addEvent(EventChannel::Analytics, "", requireText(call.body, "Name"), nullptr, call.peerAddress);
    return jsonAnswer();
}

HttpResponse startAttribution(Stores&, const Call& call) {
    requireText(call.body, "AppToken");
    return jsonAnswer(Value::Object{{"Adid", hashSecret("attribution", requireText(call.body, "DeviceId"))}});
}

HttpResponse trackAttributionEvent(Stores& stores, const Call& call) {
    requireText(call.body, "AppToken");
    stores.archive.addEvent(EventChannel::Attribution, "", requireText(call.body, "EventToken"), call.body,
                            call.peerAddress);
    return jsonAnswer(Value::Object{{"Message", "Event tracked"}});
}

HttpResponse storeObject(Stores& stores, const Call& call) {
    constexpr std::string_view scheme = "gs://";
    const std::string_view reference = requireText(call.body, "Reference", maxObjectNameLength);
    const std::size_t bucketEnd = reference.find('/', scheme.size());
    if (!reference.starts_with(scheme) || bucketEnd == std::string_view::npos)
        throw Refusal(wire::error::invalidParams, "Reference must be gs://BUCKET/NAME.");
    stores.archive.storeObject(call.accountId, reference.substr(bucketEnd + 1),
                               requireText(call.body, "Content", maxObjectLength));
    return jsonAnswer();
}

HttpResponse fetchPushes(Stores& stores, const Call& call) {
    const std::string address = Pushes::addressOf(requireText(call.body, "DeviceId"));
    Value::Array messages = stores.pushes.fetch(address, call.body["Received"].asInt64());
    return jsonAnswer(Value::Object{{"Token", address}, {"Messages", std::move(messages)}});
}

HttpResponse houseAd(Stores& stores, const Call&) {
    const auto record = stores.titleData.find("HOUSE_AD_INFO");
    if (record == stores.titleData.end()) throw Refusal(wire::error::notFound, "There is no house ad.");
    return {wire::status::ok, std::string(wire::jsonContentType), record->second};
}

HttpResponse receiveSupportMail(Stores& stores, const Call& call) {
    const auto field = [&](std::string_view key, std::size_t maxLength) {
        return std::string(checkedText(call.target[key], key, maxLength));
    };
    stores.archive.addMail({field("from", maxShortText), field("subject", maxShortText), field("body", maxMailLength)},
                           call.peerAddress);
    return jsonAnswer();
}

HttpResponse signOut(Stores& stores, const Call& call) {
    stores.signIn.signOut(call.bearer);
    return jsonAnswer();
}

HttpResponse graphMe(Stores& stores, const Call& call) {
    const auto user = stores.signIn.userOf(wire::identity::facebook, call.bearer);
    if (!user) throw Refusal(wire::error::invalidFacebookToken, "The token is unknown or has expired.");
    const std::size_t lastBlank = user->name.rfind(' ');
    return jsonAnswer(
        Value::Object{{"id", user->id},
                      {"first_name", user->name.substr(0, lastBlank)},
                      {"last_name", lastBlank == std::string::npos ? "" : user->name.substr(lastBlank + 1)},
                      {"email", user->email}});
}

/// With "redirect=false" the picture's record, and else the picture itself.
HttpResponse graphPicture(Stores& stores, const Call& call) {
    const std::string& userId = call.wildcard;
    if (!stores.signIn.hasUser(userId)) throw Refusal(wire::error::notFound, "There is no such user.");
    if (call.target["redirect"] != "false") return {wire::status::ok, "image/png", drawPortrait(userId)};
    const Value record = Value::Object{{"width", portraitSize},
                                       {"height", portraitSize},
                                       {"is_silhouette", false},
                                       {"url", fmt::format("{}/{}/picture", wire::path::graph, userId)}};
    return jsonAnswer(Value::Object{{"data", record}});
}

using enum Route::Access;
using enum Route::Growth;

constexpr std::array routes{
    Route{"GET", wire::path::health, Anyone, health},
    Route{"POST", wire::path::analytics, Anyone, logAnalyticsEvent, Adds},
    Route{"POST", wire::path::attributionStart, Anyone, startAttribution},
    Route{"POST", wire::path::attributionEvent, Anyone, trackAttributionEvent, Adds},
    Route{"POST", wire::path::storage, Player, storeObject, Adds},
    Route{"POST", wire::path::pushes, Anyone, fetchPushes},
    Route{"GET", wire::path::houseAd, Anyone, houseAd},
    Route{"GET", wire::path::support, Anyone, receiveSupportMail, Adds},
    Route{"POST", wire::path::signOut, Anyone, signOut},
    Route{"GET", "/graph/me", Anyone, graphMe},
    Route{"GET", "/graph/*/picture", Anyone, graphPicture},
};

}  // namespace

std::span<const Route> cloudRoutes() {
    return routes;
}

PasswordCheck prepareSignIn(Stores& stores, const Call& call) {
    const std::string& provider = requireText(call.body, "Provider");
    if (provider != wire::identity::facebook && provider != wire::identity::apple)
        throw Refusal(wire::error::invalidParams, "There is no such provider.");
    return stores.signIn.prepare(provider, call.body["Email"].text(), optionalText(call.body, "Name"),
                                 optionalText(call.body, "Password"));
}

HttpResponse finishSignIn(Stores& stores, const PasswordCheck& check) {
    if (check.isNewUser()) stores.requireRoom();
    return jsonAnswer(Value::Object{{"access_token", stores.signIn.finish(check)}});
}

}  // namespace vantorra::server
