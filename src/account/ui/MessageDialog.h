#pragma once

#include <functional>
#include <string>

#include "account/text/SceneKeys.h"
#include "account/ui/Dialog.h"

namespace vantorra {

class TextButton;

struct DialogMessage {
    Caption title = sceneKey::warning;
    Caption text;
    /// Shown in gold over the text: "icons/warning".
    std::string icon;
    Caption confirm = sceneKey::ok;
    std::function<void()> onConfirm;
    /// Without this caption there is one button only.
    Caption cancel;
    std::function<void()> onCancel;
    /// A message that the player cannot get past: its buttons act, and it stays.
    bool staysOpen = false;
};

/// A notice or a question, as high as its "Message" needs, with the buttons "Confirm" and "Cancel". Either closes it
/// and then acts. Dismissing it is "Cancel", or "Confirm" where that is the only button.
class MessageDialog : public Dialog {
public:
    MessageDialog(NodeSetup setup, Ui& ui, DialogMessage message = {});

    /// Opens it with a new message; `open()` shows the last one again.
    void show(DialogMessage message);
    /// Opens it with another text and everything else as it was.
    void showText(Caption text);
    bool staysOpen() const { return message_.staysOpen; }

private:
    void setMessage(DialogMessage message);
    void layOut();
    void answer(std::function<void()> action);

    DialogMessage message_;
    Image& icon_;
    Label& text_;
    TextButton& cancel_;
    TextButton& confirm_;
};

}  // namespace vantorra
