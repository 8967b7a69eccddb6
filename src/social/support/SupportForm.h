#pragma once

#include <functional>
#include <optional>
#include <string>

#include "account/ui/Dialog.h"

namespace vantorra {

class Dropdown;
class InputField;

struct SupportFormActions {
    std::function<void()> send;
    std::function<void()> ModifyMessageEvent;
};

/// The fields "Email", "Subject" and "Message", and the button "Send".
class SupportForm : public Dialog {
public:
    SupportForm(NodeSetup setup, Ui& ui, std::size_t longestMessage, SupportFormActions actions);

    /// Empties the form, but for this address.
    void ClearAllSupportPanel(const std::string& email);

    const std::string& email() const;
    const std::string& message() const;
    /// As the player read it; nothing until he has chosen one.
    const std::optional<std::string>& subject() const { return supportTypeString_; }

private:
    void showLength();

    const Ui& ui_;
    std::size_t longestMessage_;
    InputField* emailField_;
    Dropdown* supportType_;
    InputField* messageField_;
    Text* length_;
    std::optional<std::string> supportTypeString_;
};

}  // namespace vantorra
