#include "account/ui/MessageDialog.h"

#include "account/ui/Buttons.h"
#include "account/ui/Ui.h"

namespace vantorra {
namespace {

constexpr float kIconSize = 96;
constexpr float kIconRoom = 116;
constexpr float kLeastTextHeight = 90;
constexpr float kMostTextHeight = 640;
constexpr float kButtonsHeight = 170;
constexpr float kButtonsY = -86;
constexpr float kPairOffset = 150;
constexpr Vec2 kLoneButton{400, theme::halfButton.y};

}  // namespace

MessageDialog::MessageDialog(NodeSetup setup, Ui& ui, DialogMessage message)
    : Dialog(std::move(setup), ui, {.hasCloseButton = false}),
      icon_(content().add<Image>("Icon", {{0, kTitleHeight + kIconSize / 2}, {kIconSize, kIconSize}, Anchor::Top}, "",
                                 ImageStyle{.color = theme::gold})),
      text_(content().add<Label>("Message", {}, ui)),
      cancel_(content().add<TextButton>("Cancel", {{-kPairOffset, kButtonsY}, theme::halfButton, Anchor::Bottom}, ui,
                                        ButtonKind::Secondary, Caption{}, [this] { answer(message_.onCancel); })),
      confirm_(content().add<TextButton>("Confirm", {.size = theme::halfButton}, ui, ButtonKind::Primary, Caption{},
                                         [this] { answer(message_.onConfirm); })) {
    onDismiss = [this] { answer(message_.cancel.isEmpty() ? message_.onConfirm : message_.onCancel); };
    ui.onLanguageChanged(*this, [this] { layOut(); });
    setMessage(std::move(message));
}

void MessageDialog::show(DialogMessage message) {
    setMessage(std::move(message));
    open();
}

void MessageDialog::showText(Caption text) {
    message_.text = std::move(text);
    show(message_);
}

void MessageDialog::setMessage(DialogMessage message) {
    message_ = std::move(message);
    title().setCaption(message_.title);
    icon_.setAsset(message_.icon);
    text_.setCaption(message_.text);
    confirm_.label().setCaption(message_.confirm);
    cancel_.label().setCaption(message_.cancel);
    layOut();
}

void MessageDialog::layOut() {
    const float top = kTitleHeight + (message_.icon.empty() ? 0 : kIconRoom);
    text_.setSize({theme::rowWidth, kMostTextHeight});
    const float height = std::max(text_.textSize().y + 1, kLeastTextHeight);
    text_.setPlace({{0, top + height / 2}, {theme::rowWidth, height}, Anchor::Top});
    content().setSize({theme::dialogWidth, top + height + kButtonsHeight});

    const bool isPair = !message_.cancel.isEmpty();
    cancel_.setActive(isPair);
    confirm_.setPlace(
        {{isPair ? kPairOffset : 0, kButtonsY}, isPair ? theme::halfButton : kLoneButton, Anchor::Bottom});
}

void MessageDialog::answer(std::function<void()> action) {
    if (!message_.staysOpen) SendItDown();
    if (action) action();
}

}  // namespace vantorra
