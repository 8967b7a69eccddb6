#pragma once

#include <functional>
#include <string>

#include "platform/services/SignInClient.h"

namespace vantorra {

class Dialog;
class InputField;
class Label;
class Node;
class TextButton;
class Ui;

/// The form of the server's own sign-in provider, which stands in for Facebook and for Apple and says so.
class SignInDialog {
public:
    SignInDialog(Ui& ui, SignInClient& signIn);
    SignInDialog(const SignInDialog&) = delete;
    SignInDialog& operator=(const SignInDialog&) = delete;

    /// Stays open, explaining each refusal, until the player is signed in or closes it.
    void ask(SignInProvider provider, std::function<void(const std::string& token)> onToken,
             std::function<void()> onCancel);
    /// Closes it and calls nobody.
    void withdraw();

private:
    void submit();
    void refuse(const ServiceError& error);
    void setBusy(bool isBusy);

    SignInClient& signIn_;
    Dialog& dialog_;
    Label& notice_;
    InputField& email_;
    InputField& password_;
    InputField& name_;
    Label& problem_;
    Node& spinner_;
    TextButton& submit_;

    SignInProvider provider_ = SignInProvider::Facebook;
    std::function<void(const std::string&)> onToken_;
    std::function<void()> onCancel_;
    Lifetime request_;
};

}  // namespace vantorra
