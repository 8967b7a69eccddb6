#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "account/ui/Theme.h"
#include "platform/engine/Text.h"

namespace vantorra {

class Ui;

/// What a label says, in whichever language is current: a text key, or a function that words it.
/// A `std::string` has to say what it is: `textKey(key)` or `verbatim(playerName)`.
class Caption {
public:
    /// Says nothing.
    Caption() = default;
    Caption(const char* key);
    template <class Wording>
    requires std::is_invocable_r_v<std::string, Wording> Caption(Wording wording) : wording_(std::move(wording)) {}

    std::string in(const Ui& ui) const;
    bool isEmpty() const { return key_.empty() && !wording_; }

private:
    friend Caption textKey(std::string key);

    std::string key_;
    std::function<std::string()> wording_;
};

Caption textKey(std::string key);
/// The same in every language: a name, a number.
Caption verbatim(std::string text);
/// A text that was already looked up. It finds its key again, and so follows the language; without one it is verbatim.
Caption translated(const Ui& ui, std::string text);

/// A text that is written again when the language changes.
class Label : public Text {
public:
    Label(NodeSetup setup, Ui& ui, Caption caption = {}, const TextStyle& style = theme::bodyText);

    void setCaption(Caption caption);
    /// Words the caption again, for one whose function reads something that has changed.
    void refresh();

private:
    using Text::setText;  // it would be undone by the next change of language

    const Ui& ui_;
    Caption caption_;
};

}  // namespace vantorra
