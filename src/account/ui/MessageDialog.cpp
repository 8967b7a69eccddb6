/*
 * Shows a notice or question in one reusable dialog. A new message is stored, its captions go to
 * the labels, and the layout then follows from the measured text. Both buttons and dismissal end
 * in `answer`, which closes the dialog unless the message stays open, and then acts.
 */
#include "account/ui/MessageDialog.h"

#include "account/ui/Buttons.h"
#include "account/ui/Ui.h"

namespace vantorra {
namespace {

constexpr float iconSize = 96;
constexpr float iconRoom = 116;
constexpr float leastTextHeight = 90;
constexpr float mostTextHeight = 640;
constexpr float buttonsHeight = 170;
constexpr float buttonsY = -86;
constexpr float pairOffset = 150;
constexpr Vec2 loneButton{400, theme::halfButton.y};

}  // namespace

MessageDialog::MessageDialog(NodeSetup setup, Ui& ui, DialogMessage message)
    : Dialog(std::move(setup), ui, {.hasCloseButton = false}),
      icon_(content().add<Image>("Icon", {{0, titleHeight + iconSize / 2}, {iconSize, iconSize}, Anchor::Top}, "",
                                 ImageStyle{.color = theme::gold})),
      text_(content().add<Label>("Message", {}, ui)),
      cancel_(content().add<TextButton>("Cancel", {{-pairOffset, buttonsY}, theme::halfButton, Anchor::Bottom}, ui,
                                        ButtonKind::Secondary, Caption{}, [this] { answer(message_.onCancel); })),
      confirm_(content().add<TextButton>("Confirm", {.size = theme::halfButton}, ui, ButtonKind::Primary, Caption{},
                                         [this] { answer(message_.onConfirm); })) {
    // Reads the stored message when it is called, so it suits whichever one is showing by then.
    onDismiss = [this] { answer(message_.cancel.isEmpty() ? message_.onConfirm : message_.onCancel); };
    // A translation may need more or fewer lines, so the height is worked out again.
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
    const float top = titleHeight + (message_.icon.empty() ? 0 : iconRoom);
    // The text gets its full width and the greatest height first, so that it is measured with room
    // to wrap, not within the size left by the last message.
    text_.setSize({theme::rowWidth, mostTextHeight});
    const float height = std::max(text_.textSize().y + 1, leastTextHeight);
    text_.setPlace({{0, top + height / 2}, {theme::rowWidth, height}, Anchor::Top});
    // With an icon and text 200 high, this is 232 + 201 + 170 = 603; a short text without an icon
    // gives 116 + 90 + 170 = 376.
    setHeight(top + height + buttonsHeight);

    const bool isPair = !message_.cancel.isEmpty();
    cancel_.setActive(isPair);
    confirm_.setPlace({{isPair ? pairOffset : 0, buttonsY}, isPair ? theme::halfButton : loneButton, Anchor::Bottom});
}

// The action is taken by value, because it may show another message and so replace the stored
// function while it runs.
void MessageDialog::answer(std::function<void()> action) {
    // Closing comes before acting, so that an action which opens this dialog again has the last
    // word.
    if (!message_.staysOpen) SendItDown();
    if (action) action();
}

}  // namespace vantorra
