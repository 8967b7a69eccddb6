/*
 * Finds a picture in two steps: the graph service answers with an address, and the cloud client
 * downloads the file from it. The bytes are kept in memory by id, so a later request for the same
 * player needs no network. The requests hold the caller's callback only weakly; the caller owns it
 * through the returned subscription.
 */
#include "account/FacebookHelperClass.h"

#include "platform/device/Log.h"
#include "platform/services/CloudClient.h"
#include "platform/services/SignInClient.h"
#include "wire/Backend.h"
#include "wire/Http.h"
#include "wire/Json.h"

namespace vantorra {
namespace {

constexpr int pictureSize = 128;
constexpr int downloadRetries = 1;
constexpr std::size_t mostPicturesKept = 200;

/// The id comes from another player.
std::string GetPictureURL(const std::string& facebookID) {
    return fmt::format("/{0}/picture?g&width={1}&height={1}&redirect=false", wire::escapeUrl(facebookID), pictureSize);
}

std::string DeserializePictureURLString(const std::string& response) {
    return wire::parseJson(response).value_or(nullptr)["data"]["url"].text();
}

/// "?" and "undefined" stand for a player who shows no picture; dots alone would be a path, even when escaped.
bool namesAUser(const std::string& id) {
    // An empty id fails the first test as well, since it has no character other than a dot.
    return id.find_first_not_of('.') != std::string::npos && id != "?" && id != wire::undefinedField;
}

}  // namespace

Subscription FacebookHelperClass::GetFriendProfilePhoto(const std::string& id, OnPicture onPicture) {
    if (!namesAUser(id)) return nullptr;
    if (const auto known = pictures_.find(id); known != pictures_.end()) {
        onPicture(known->second);
        return nullptr;
    }
    auto waiter = std::make_shared<OnPicture>(std::move(onPicture));
    // Dropping the subscription silences the callback but not the requests, so the picture still
    // reaches the cache.
    LoadPictureAPI(id, waiter, downloadRetries);
    return waiter;
}

void FacebookHelperClass::LoadPictureAPI(const std::string& id, const Waiter& waiter, int retries) {
    const auto onDownloaded = [=, this](const std::string& picture) { deliver(id, picture, waiter); };
    const auto onNoPicture = [=, this](const ServiceError&) {
        // Starts over with a fresh address. One retry means two attempts at most, and a missing
        // address uses up an attempt just as a failed download does. A failed address request is
        // logged and not repeated.
        if (retries > 0) LoadPictureAPI(id, waiter, retries - 1);
    };
    const auto onAddress = [=, this](const std::string& answer) {
        const std::string url = DeserializePictureURLString(answer);
        if (url.empty()) return onNoPicture({});
        cloud_.download(url, {lifetime_, onDownloaded, onNoPicture});
    };
    graph_.graphGet(GetPictureURL(id),
                    {lifetime_, onAddress, [this](const ServiceError& error) { log_.error("{}", error.message); }});
}

void FacebookHelperClass::deliver(const std::string& id, const std::string& picture, const Waiter& waiter) {
    // Drops the whole cache once it holds 200 pictures, which bounds memory without tracking use;
    // dropped pictures are loaded again when asked for.
    if (pictures_.size() >= mostPicturesKept) pictures_.clear();
    pictures_[id] = picture;
    if (const auto onPicture = waiter.lock()) (*onPicture)(picture);
}

}  // namespace vantorra
