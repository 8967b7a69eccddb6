#include "login/StoredLogin.h"

#include "platform/device/Credentials.h"
#include "platform/device/Preferences.h"

namespace vantorra {
namespace {

constexpr auto kLoginType = "LOGIN_TYPE";
constexpr auto kTryingLoginType = "TRYING_LOGIN_TYPE";
constexpr auto kFacebookName = "FBOOK_NAME";
constexpr auto kFacebookId = "FBOOK_ID";
constexpr auto kFacebookToken = "FBOOK_ACCESS_TOKEN";
constexpr auto kAppleToken = "AppleUserId";
constexpr auto kNoToken = " ";

}  // namespace

LoginType StoredLogin::type() const {
    return static_cast<LoginType>(preferences_.getInt(kLoginType));
}

void StoredLogin::setType(LoginType type) {
    preferences_.setInt(kLoginType, static_cast<int>(type));
}

std::string StoredLogin::facebookToken() const {
    const std::string token = credentials_.get(kFacebookToken).value_or(kNoToken);
    return token == kNoToken ? "" : token;
}

void StoredLogin::setFacebookToken(const std::string& token) {
    credentials_.set(kFacebookToken, token);
}

std::string StoredLogin::appleToken() const {
    return credentials_.get(kAppleToken).value_or("");
}

void StoredLogin::setAppleToken(const std::string& token) {
    credentials_.set(kAppleToken, token);
}

void StoredLogin::loadFacebookIdentity(PlayerProfile& profile) const {
    profile.FBOOK_NAME = preferences_.getString(kFacebookName);
    profile.FBOOK_ID = preferences_.getString(kFacebookId);
}

void StoredLogin::saveFacebookIdentity(const PlayerProfile& profile) {
    preferences_.setString(kFacebookName, profile.FBOOK_NAME);
    preferences_.setString(kFacebookId, profile.FBOOK_ID);
}

void StoredLogin::forget() {
    setType(LoginType::LOGIN_NOT_EXIST);
    preferences_.setInt(kTryingLoginType, static_cast<int>(LoginType::LOGIN_NOT_EXIST));
    setFacebookToken(kNoToken);
}

}  // namespace vantorra
