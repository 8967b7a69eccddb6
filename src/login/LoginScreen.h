#pragma once

#include <functional>
#include <string_view>

#include "platform/device/Device.h"
#include "platform/engine/Tweens.h"

namespace vantorra {

class Label;
class Ui;

struct LoginScreenHooks {
    std::function<void()> onGuest;
    std::function<void()> onFacebook;
    std::function<void()> onApple;
};

/// The first screen: the emblem, and under it either the login buttons or the progress of a login.
class LoginScreen {
public:
    /// Only an iPhone has the Apple button.
    LoginScreen(Ui& ui, Platform platform);
    LoginScreen(const LoginScreen&) = delete;
    LoginScreen& operator=(const LoginScreen&) = delete;

    /// Fades the screen in. The lobby fades it out.
    void open();
    /// With a `problemKey`, that text stands in place of the note to guests.
    void OpenLoginPanelButtons(std::string_view problemKey = {});
    void showProgress(std::string_view statusKey);

    LoginScreenHooks hooks;

private:
    void addButtons(bool hasApple);
    void CloseLoginPanelButtons();

    Ui& ui_;
    Node& PanelLogin;
    Node& buttons_;
    Label& explanation_;
    Label& problem_;
    Node& onLoginPanel;
    Label& LabelStatus;
    Tweens tweens_{PanelLogin};
};

}  // namespace vantorra
