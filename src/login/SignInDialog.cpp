#include "login/SignInDialog.h"

#include <utility>

#include "account/ui/Buttons.h"
#include "account/ui/Dialog.h"
#include "account/ui/Effects.h"
#include "account/ui/Fields.h"
#include "account/ui/Ui.h"
#include "wire/Backend.h"

namespace vantorra {
namespace {

constexpr Vec2 dialogSize{theme::dialogWidth, 880};
constexpr float problemY = 674;
constexpr InputRules emailRules{.maxLength = 254};
constexpr InputRules passwordRules{.maxLength = 128, .isPassword = true};
constexpr InputRules nameRules{.maxLength = 40};

constexpr Place row(float y, float height = theme::rowHeight) {
    return {{0, y}, {theme::rowWidth, height}, Anchor::Top};
}

}  // namespace

SignInDialog::SignInDialog(Ui& ui, SignInClient& signIn)
    : signIn_(signIn),
      dialog_(ui.add<Dialog>(Layer::Dialogs, "signInPanel", DialogLook{.title = "signIn.title", .size = dialogSize})),
      notice_(dialog_.content().add<Label>("Notice", row(200, 180), ui, Caption{}, theme::sized(theme::noteText, 24))),
      email_(dialog_.content().add<TextField>("Email", row(356), ui, "signIn.email", emailRules)),
      password_(dialog_.content().add<TextField>("Password", row(464), ui, "signIn.password", passwordRules)),
      name_(dialog_.content().add<TextField>("Name", row(572), ui, "signIn.name", nameRules)),
      problem_(dialog_.content().add<Label>("Problem", row(problemY), ui, Caption{},
                                            theme::colored(theme::sized(theme::bodyText, 24), theme::alert))),
      spinner_(dialog_.content().add<Spinner>("Spinner", {{0, problemY}, {56, 56}, Anchor::Top})),
      submit_(dialog_.content().add<TextButton>("Submit", {{0, -94}, theme::wideButton, Anchor::Bottom}, ui,
                                                ButtonKind::Primary, "signIn.title", [this] { submit(); })) {
    email_.onSubmit = [this](const std::string&) { password_.focus(); };
    password_.onSubmit = name_.onSubmit = [this](const std::string&) { submit(); };
    dialog_.onDismiss = [this] {
        withdraw();
        std::exchange(onCancel_, {})();
    };
}

void SignInDialog::ask(SignInProvider provider, std::function<void(const std::string&)> onToken,
                       std::function<void()> onCancel) {
    request_.renew();
    provider_ = provider;
    onToken_ = std::move(onToken);
    onCancel_ = std::move(onCancel);
    notice_.setCaption(provider == SignInProvider::Apple ? "signIn.inPlaceOfApple" : "signIn.inPlaceOfFacebook");
    for (InputField* field : {&email_, &password_, &name_}) field->setText("");
    setBusy(false);
    dialog_.open();
    email_.focus();
}

void SignInDialog::withdraw() {
    request_.renew();
    password_.setText("");
    dialog_.SendItDown();
}

void SignInDialog::submit() {
    if (!dialog_.isOpen() || !submit_.isInteractable()) return;
    setBusy(true);
    const auto onSignedIn = [this](const std::string& token) {
        withdraw();
        std::exchange(onToken_, {})(token);
    };
    signIn_.signIn(provider_, {.email = email_.text(), .name = name_.text(), .password = password_.text()},
                   {request_, onSignedIn, [this](const ServiceError& error) { refuse(error); }});
}

void SignInDialog::refuse(const ServiceError& error) {
    struct Refusal {
        std::string_view name;
        const char* textKey;
        InputField& field;
    };
    setBusy(false);
    // The server answers a new address without a name as it answers a wrong password, so as not to show which
    // addresses it knows: without a name, either may be meant.
    const bool isNameless = name_.text().empty();
    for (const Refusal& refusal :
         {Refusal{wire::error::invalidEmail, "signIn.invalidEmail", email_},
          {wire::error::passwordTooShort, "signIn.passwordTooShort", password_},
          {wire::error::wrongPassword, isNameless ? "signIn.wrongPasswordOrNew" : "signIn.wrongPassword",
           isNameless ? name_ : password_},
          {wire::error::tooManyRequests, "signIn.tooManyTries", password_}}) {
        if (refusal.name != error.name) continue;
        problem_.setCaption(refusal.textKey);
        return refusal.field.focus();
    }
    problem_.setCaption(error.name == wire::error::connectionError ? "Bağlantınızı kontrol edin"
                                                                   : "Giriş yapılamadı...");
}

void SignInDialog::setBusy(bool isBusy) {
    problem_.setCaption({});
    spinner_.setActive(isBusy);
    submit_.setInteractable(!isBusy);
}

}  // namespace vantorra
