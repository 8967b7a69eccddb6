/*
 * Drives a login by device, Facebook or Apple from the login screen to the lobby, and the linking
 * of a Facebook account. Each way begins with beginAttempt(), which renews attempt_, the mark its
 * replies are bound to, and notes the type being tried. The answers to logins meet in
 * onLoginResult() or OnPlayFabError(). A Facebook login or link goes on to fetch the player's name
 * before the lobby is shown. Backend errors and logouts go back through onFacebookLogout(), which
 * serves all the ways and not Facebook alone.
 */
#include "login/LoginManager.h"

#include <utility>

#include "account/AccountDataScript.h"
#include "account/OwnPhoto.h"
#include "login/LoginNotices.h"
#include "login/LoginScreen.h"
#include "login/SignInDialog.h"
#include "platform/device/Credentials.h"
#include "platform/device/Log.h"
#include "wire/Backend.h"

namespace vantorra {
namespace {

using enum LoginType;

/// The text keys of the status line.
namespace status {
// The Turkish phrase is itself the key, so changing even a letter or a dot makes another key.
constexpr auto asGuest = "Misafir olarak giriş yapılıyor...";
constexpr auto withFacebook = "Giriş yapılıyor...";
constexpr auto withApple = "Apple ID ile giriş yapılıyor...";
constexpr auto linking = "Facebook hesabınız ile birleştiriliyor...";
constexpr auto confirmingLink = "Facebook girişiniz onaylanıyor...";
constexpr auto failed = "Giriş yapılamadı...";
constexpr auto facebookFailed = "Facebook girişinde hata ile karşılaştık :(";
constexpr auto alreadyLinked = "Önceden bağlı hesap hata 1";
constexpr auto alreadyClaimed = "Onceden bağlı hesap hata 2";
constexpr auto checkConnection = "Bağlantınızı kontrol edin";
}  // namespace status

}  // namespace

LoginManager::LoginManager(const LoginParts& parts, LoginScreen& screen, SignInDialog& signInDialog,
                           LoginNotices& notices)
    : push(parts.account.profile, parts.backend, parts.log),
      parts_(parts),
      account_(parts.account),
      screen_(screen),
      signInDialog_(signInDialog),
      notices_(notices),
      stored_(parts.preferences, parts.credentials),
      payload_(parts_, push, hooks) {
    screen_.hooks = {.onGuest = [this] { onGuestLoginClicked(); },
                     .onFacebook = [this] { onFacebookLoginClicked(); },
                     .onApple = [this] { SignInWithAppleButtonPressed(); }};
}

/// The room service is reached at the end of the login, which gives the ticket that it asks for at once.
void LoginManager::Start() {
    OpenLoginPanel();
}

// Decides how to start from what is stored. A remembered Facebook login goes ahead by itself, an
// Apple one only if there is a room to return to; otherwise the player is shown the buttons.
void LoginManager::OpenLoginPanel() {
    account_.rememberedRoom.checkTimeForReconnecting();
    screen_.open();
    stored_.loadFacebookIdentity(account_.profile);
    const LoginType type = stored_.type();
    // A stored guest login isn't resumed, so the profile starts as if there were none.
    account_.profile.LOGIN_TYPE = type == LOGIN_GUEST ? LOGIN_NOT_EXIST : type;
    // The flag is cleared as it is read, so the damage is reported once, and the stored login is
    // wiped with it.
    if (std::exchange(parts_.credentials.isDamageUnreported, false)) return onFacebookLogout(true, status::failed);

    // Still set when a link was broken off by a logout that kept the keys; one that deletes them
    // resets the type.
    if (TRYING_LOGIN_TYPE == LINKING_WITH_FACEBOOK) return LinkWithFacebook();
    if (type == LOGIN_FACEBOOK) return onFacebookLoginClicked();
    if (type == APPLE_ID_LOGIN && account_.rememberedRoom.name()) return LoginWithApple();
    if (type == ASK_FOR_LOGIN_TYPE) parts_.log.info("Ask for login type");
    screen_.OpenLoginPanelButtons();
}

void LoginManager::onGuestLoginClicked() {
    beginAttempt(LOGIN_GUEST, status::asGuest);
    parts_.backend.loginWithDevice(parts_.device.platform, parts_.device.uniqueId, loginReply());
}

void LoginManager::onFacebookLoginClicked() {
    beginAttempt(LOGIN_FACEBOOK, status::withFacebook);
    const std::string token = stored_.facebookToken();
    if (token.empty()) return askForFacebookToken();
    parts_.backend.loginWithFacebook(token, loginReply());
}

void LoginManager::SignInWithAppleButtonPressed() {
    parts_.log.info("Trying to sign in with Apple!!!!!");
    const auto onToken = [this](const std::string& token) {
        parts_.log.info("Login success");
        stored_.setAppleToken(token);
        LoginWithApple();
    };
    signInDialog_.ask(SignInProvider::Apple, onToken,
                      [this] { parts_.log.warning("Sign in with Apple failed Canceled by the player"); });
}

void LoginManager::LoginWithApple() {
    beginAttempt(APPLE_ID_LOGIN, status::withApple);
    // Stored before the answer comes, whereas the other logins store their type only in
    // onLoginResult().
    stored_.setType(APPLE_ID_LOGIN);
    parts_.backend.loginWithApple(stored_.appleToken(), loginReply());
}

void LoginManager::LinkWithFacebook() {
    hooks.leaveLobby();
    screen_.open();
    beginAttempt(LINKING_WITH_FACEBOOK, status::linking);
    askForFacebookToken();
}

// Without delete_keys the stored login and the type being tried stay, so OpenLoginPanel() can take
// them up again. The attempt is renewed and the dialog withdrawn first, so that no late answer
// acts on a player who has left.
void LoginManager::onFacebookLogout(bool delete_keys, std::string_view statusKey) {
    attempt_.renew();
    signInDialog_.withdraw();
    PlayerProfile& profile = account_.profile;
    if (delete_keys) {
        // Signing out needs the token, so it is read before forget().
        if (const std::string token = stored_.facebookToken(); !token.empty()) parts_.signIn.signOut(token);
        stored_.forget();
        profile.LOGIN_TYPE = TRYING_LOGIN_TYPE = LOGIN_NOT_EXIST;
    }
    profile.isCoinLoaded = profile.isStatsLoaded = profile.IS_FBOOK_PHOTO_BAN = false;
    hooks.leaveLobby();
    hooks.onLoggedOut();
    account_.changed.notify();
    screen_.open();
    screen_.OpenLoginPanelButtons(statusKey);
}

void LoginManager::beginAttempt(LoginType type, std::string_view statusKey) {
    attempt_.renew();
    TRYING_LOGIN_TYPE = type;
    // onFacebookToken() sets it again: it tells a token the player has just given from a stored
    // one.
    isFacebookTokenFresh_ = false;
    screen_.showProgress(statusKey);
    hooks.onLoginStarted();
}

// A sign-in that isn't completed logs the player out, even when he only meant to link his account.
void LoginManager::askForFacebookToken() {
    signInDialog_.ask(
        SignInProvider::Facebook, [this](const std::string& token) { onFacebookToken(token); },
        [this] { onFacebookLogout(true); });
}

void LoginManager::onFacebookToken(const std::string& token) {
    stored_.setFacebookToken(token);
    isFacebookTokenFresh_ = true;
    // A link that is taken up again after a logout has no account to link, and becomes a login.
    if (TRYING_LOGIN_TYPE == LINKING_WITH_FACEBOOK && account_.profile.isLoggedIn()) {
        screen_.showProgress(status::confirmingLink);
        parts_.backend.linkFacebook(token, {attempt_, [this] { onLinkWithFacebookResult(); },
                                            [this](const ServiceError& error) { OnPlayFabError(error); }});
    } else {
        TRYING_LOGIN_TYPE = LOGIN_FACEBOOK;
        parts_.backend.loginWithFacebook(token, loginReply());
    }
}

void LoginManager::requestFacebookName() {
    parts_.signIn.loadUser(stored_.facebookToken(), {attempt_, [this](const GraphUser& user) { DisplayUserName(user); },
                                                     [this](const ServiceError&) { onFacebookNameError(); }});
}

Reply<LoginResult> LoginManager::loginReply() {
    return {attempt_, [this](const LoginResult& result) { onLoginResult(result); },
            [this](const ServiceError& error) { OnPlayFabError(error); }};
}

void LoginManager::onLoginResult(const LoginResult& result) {
    // A required update ends the login before its type is stored or its data loaded; an offered
    // one is shown only once the login is finished.
    const VersionGate gate = payload_.checkVersion(result);
    if (gate == VersionGate::UpdateRequired) {
        screen_.OpenLoginPanelButtons();
        return notices_.requireUpdate();
    }
    stored_.setType(TRYING_LOGIN_TYPE);
    payload_.load(result, TRYING_LOGIN_TYPE);
    if (account_.profile.isFacebookLogin())
        requestFacebookName();
    else
        account_.CheckAllDatasIsLoaded();
    payload_.finish(result);
    if (gate == VersionGate::UpdateOffered) notices_.offerUpdate();
}

void LoginManager::onLinkWithFacebookResult() {
    account_.profile.LOGIN_TYPE = TRYING_LOGIN_TYPE = LOGIN_FACEBOOK;
    stored_.setType(LOGIN_FACEBOOK);
    requestFacebookName();
}

void LoginManager::DisplayUserName(const GraphUser& user) {
    PlayerProfile& profile = account_.profile;
    profile.FBOOK_NAME = user.firstName + " " + user.lastName;
    profile.FBOOK_ID = user.id;
    stored_.saveFacebookIdentity(profile);
    if (!user.email.empty()) {
        profile.EMAIL_ADDRESS = user.email;
        if (profile.IS_NEWLY_CREATED) {
            account_.record.SavePlayerEMail();
            hooks.PostDailyPrizeWheelNotification();
        }
    }
    // The lobby may go straight back into a match, for which the properties must be out.
    account_.UpdatePhotonCustomProperties();
    parts_.photo.LoadFacebookImgInLobby();
    hooks.ShowPanel(profile.isDailyWheelPrize);
}

// The logout comes first, since it deletes the token: the retry then asks the player for a new
// one. The flag is cleared before the retry, so a second failure stops at the login screen.
void LoginManager::onFacebookNameError() {
    onFacebookLogout(true, status::facebookFailed);
    if (std::exchange(canTryToReconnectFacebook_, false)) onFacebookLoginClicked();
}

// Each error ends in a logout that deletes the stored login; the status line or a notice tells the
// player which it was.
void LoginManager::OnPlayFabError(const ServiceError& error) {
    if (error.name == wire::error::accountAlreadyLinked) return onFacebookLogout(true, status::alreadyLinked);
    if (error.name == wire::error::linkedAccountAlreadyClaimed) return onFacebookLogout(true, status::alreadyClaimed);
    if (error.name == wire::error::accountBanned) {
        onFacebookLogout(true, status::failed);
        return notices_.showBanned();
    }
    if (error.name == wire::error::invalidFacebookToken) {
        onFacebookLogout(true, status::failed);
        // A stored token may have expired, so it is given up and the player is asked for a new
        // one. One he has just given is not followed by another try, or a token refused each time
        // would have him asked without end.
        if (!isFacebookTokenFresh_) onFacebookLoginClicked();
        return;
    }
    parts_.log.error("error!! -> {}", error.message);
    onFacebookLogout(true, status::checkConnection);
}

}  // namespace vantorra
