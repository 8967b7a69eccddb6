/*
 * Builds the support form and holds what the player enters until its owner reads it. The callbacks
 * set in the constructor keep the chosen subject and the character counter up to date. Sending and
 * checking are left to the owner, through the actions it passes in. ClearAllSupportPanel brings
 * the form back to its starting state.
 */
#include "social/support/SupportForm.h"

#include "account/text/SceneKeys.h"
#include "account/ui/Buttons.h"
#include "account/ui/Fields.h"
#include "account/ui/Ui.h"
#include "platform/device/Locale.h"

namespace vantorra {
namespace {

constexpr std::size_t longestAddress = 254;
// Counted from 0 in the list of subjects below, so 3 is "support.other".
constexpr int defaultSubject = 3;

constexpr Place row(float y, float height = theme::rowHeight) {
    return {{0, y}, {theme::rowWidth, height}, Anchor::Top};
}

}  // namespace

SupportForm::SupportForm(NodeSetup setup, Ui& ui, std::size_t longestMessage, SupportFormActions actions)
    : Dialog(std::move(setup), ui, {.title = sceneKey::support, .size = {theme::dialogWidth, 1000}}),
      ui_(ui),
      longestMessage_(longestMessage) {
    Node& body = content();
    body.add<Label>("Intro", row(144, 70), ui, "support.intro", theme::noteText);
    emailField_ = &body.add<TextField>("Email", row(240), ui, "support.email", InputRules{.maxLength = longestAddress});
    supportType_ = &body.add<ChoiceField>(
        "Subject", row(344), ui,
        std::vector<Caption>{"support.purchase", "support.fault", "support.suggestion", "support.other"});
    // Has no maxLength: the player can type past the limit, and showLength then changes the
    // counter's colour.
    messageField_ =
        &body.add<TextField>("Message", row(594, 380), ui, "support.message", InputRules{.isMultiLine = true});
    length_ = &body.add<Text>("Length", row(810, 32), "", theme::right(theme::captionText));
    body.add<TextButton>("Send", {{0, -90}, theme::wideButton, Anchor::Bottom}, ui, ButtonKind::Primary, sceneKey::send,
                         std::move(actions.send));

    // Stores the option's displayed text, not its index, and so depends on the language in use.
    supportType_->onChanged = [this](int index) { supportTypeString_ = supportType_->options().at(index); };
    messageField_->onChanged = [this](const std::string&) { showLength(); };
    messageField_->onEndEdit = [edited = std::move(actions.ModifyMessageEvent)](const std::string&) { edited(); };
}

void SupportForm::ClearAllSupportPanel(const std::string& email) {
    emailField_->setText(email);
    messageField_->setText("");
    supportType_->setValue(defaultSubject);
    // Has to follow setValue to cover the selected option with the prompt.
    supportType_->label().setText(ui_.text("Konu"));
    // Also after setValue: if that call reports a change, onChanged fills in a subject the player
    // never chose.
    supportTypeString_.reset();
    showLength();
}

const std::string& SupportForm::email() const {
    return emailField_->text();
}

const std::string& SupportForm::message() const {
    return messageField_->text();
}

// Uses the same character count as SupportManager::refusal, so the colour agrees with the check on
// sending. With a limit of 500, the counter turns to the alert colour at 501.
void SupportForm::showLength() {
    const std::size_t length = countCharacters(message());
    length_->setText(std::to_string(length) + " / " + std::to_string(longestMessage_));
    length_->setColor(length > longestMessage_ ? theme::alert : theme::quiet);
}

}  // namespace vantorra
