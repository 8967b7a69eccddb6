#pragma once

#include <string>
#include <string_view>

#include "login/LoginPayload.h"
#include "login/StoredLogin.h"
#include "platform/services/SignInClient.h"

namespace vantorra {

class LoginNotices;
class LoginScreen;
class SignInDialog;

/// Logs the player in as a guest, with Facebook or with Apple, links his account with Facebook, and logs him out.
/// One attempt is under way at a time: a new one, or a logout, drops the answers to the one before.
class LoginManager {
public:
    LoginManager(const LoginParts& parts, LoginScreen& screen, SignInDialog& signInDialog, LoginNotices& notices);
    LoginManager(const LoginManager&) = delete;
    LoginManager& operator=(const LoginManager&) = delete;

    /// Opens the login screen, and connects to the room service without waiting for a login.
    void Start();
    /// Shows the login screen, and logs in at once where the stored login allows it.
    void OpenLoginPanel();

    void onGuestLoginClicked();
    void onFacebookLoginClicked();
    void SignInWithAppleButtonPressed();
    void LinkWithFacebook();

    /// Any kind of logout: back to the login buttons, under the text of `statusKey` if there is one. With
    /// `delete_keys` the next start does not log in by itself.
    void onFacebookLogout(bool delete_keys, std::string_view statusKey = {});

    LoginHooks hooks;
    PushRegistration push;

private:
    void beginAttempt(LoginType type, std::string_view statusKey);
    void LoginWithApple();
    void askForFacebookToken();
    void onFacebookToken(const std::string& token);
    void requestFacebookName();

    Reply<LoginResult> loginReply();
    void onLoginResult(const LoginResult& result);
    void onLinkWithFacebookResult();
    void DisplayUserName(const GraphUser& user);
    void onFacebookNameError();
    void OnPlayFabError(const ServiceError& error);

    const LoginParts parts_;
    AccountDataScript& account_;
    LoginScreen& screen_;
    SignInDialog& signInDialog_;
    LoginNotices& notices_;
    StoredLogin stored_;
    LoginPayload payload_;

    LoginType TRYING_LOGIN_TYPE = LoginType::LOGIN_NOT_EXIST;
    /// The Facebook token in use was entered just now, so asking for another would not help.
    bool isFacebookTokenFresh_ = false;
    /// Once a run, a failed name request repeats the Facebook login.
    bool canTryToReconnectFacebook_ = true;
    Lifetime attempt_;
};

}  // namespace vantorra
