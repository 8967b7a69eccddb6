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
    std::function<void()> onMessageEdited;
};

/// The fields "Email", "Subject" and "Message", and the button "Send".
class SupportForm : public Dialog {
public:
    SupportForm(NodeSetup setup, Ui& ui, std::size_t longestMessage, SupportFormActions actions);

    /// Empties the form, but for this address.
    void reset(const std::string& email);

    const std::string& email() const;
    const std::string& message() const;
    /// As the player read it; nothing until he has chosen one.
    const std::optional<std::string>& subject() const { return subject_; }

private:
    void showLength();

    const Ui& ui_;
    std::size_t longestMessage_;
    InputField* emailField_;
    Dropdown* subjectField_;
    InputField* messageField_;
    Text* length_;
    std::optional<std::string> subject_;
};

}  // namespace vantorra
