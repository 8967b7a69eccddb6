/*
 * Reads and writes the login choice under fixed keys, which the loading and the saving methods
 * must share. The login type and the Facebook name and id go through the preferences, the tokens
 * through the credentials. Nothing is cached here, so each read asks the store again.
 */
#include "login/StoredLogin.h"

#include "platform/device/Credentials.h"
#include "platform/device/Preferences.h"

namespace vantorra {
namespace {

constexpr auto loginType = "LOGIN_TYPE";
constexpr auto tryingLoginType = "TRYING_LOGIN_TYPE";
constexpr auto facebookName = "FBOOK_NAME";
constexpr auto facebookId = "FBOOK_ID";
constexpr auto facebookTokenKey = "FBOOK_ACCESS_TOKEN";
constexpr auto appleTokenKey = "AppleUserId";
// A single space stands for no token: forget() writes it, and facebookToken() turns both it and a
// missing entry into an empty string.
constexpr auto noToken = " ";

}  // namespace

LoginType StoredLogin::type() const {
    return static_cast<LoginType>(preferences_.getInt(loginType));
}

void StoredLogin::setType(LoginType type) {
    preferences_.setInt(loginType, static_cast<int>(type));
}

std::string StoredLogin::facebookToken() const {
    const std::string token = credentials_.get(facebookTokenKey).value_or(noToken);
    return token == noToken ? "" : token;
}

void StoredLogin::setFacebookToken(const std::string& token) {
    credentials_.set(facebookTokenKey, token);
}

std::string StoredLogin::appleToken() const {
    return credentials_.get(appleTokenKey).value_or("");
}

void StoredLogin::setAppleToken(const std::string& token) {
    credentials_.set(appleTokenKey, token);
}

void StoredLogin::loadFacebookIdentity(PlayerProfile& profile) const {
    profile.FBOOK_NAME = preferences_.getString(facebookName);
    profile.FBOOK_ID = preferences_.getString(facebookId);
}

void StoredLogin::saveFacebookIdentity(const PlayerProfile& profile) {
    preferences_.setString(facebookName, profile.FBOOK_NAME);
    preferences_.setString(facebookId, profile.FBOOK_ID);
}

// Leaves the Apple token and the stored Facebook name and id as they are.
void StoredLogin::forget() {
    setType(LoginType::LOGIN_NOT_EXIST);
    preferences_.setInt(tryingLoginType, static_cast<int>(LoginType::LOGIN_NOT_EXIST));
    setFacebookToken(noToken);
}

}  // namespace vantorra
