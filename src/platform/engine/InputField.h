#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "platform/engine/Tasks.h"
#include "platform/engine/Text.h"

namespace vantorra {

class EditedText;

struct InputFieldStyle {
    BoxStyle box;
    Color focusedBorder = noColor;  ///< Replaces the box's border while the field is edited, unless transparent.
    TextStyle text;                 ///< Its size, weight, colour and line height count.
    Color placeholderColor = rgb(0xFFFFFF, 0.4f);
    float padding = 24;
};

struct InputRules {
    std::size_t maxLength = 1000;  ///< In characters.
    bool isMultiLine = false;
    bool isPassword = false;
};

/// Editable text, always valid UTF-8 without control characters. A tap gives it the keyboard.
class InputField : public Node {
public:
    InputField(NodeSetup setup, const InputFieldStyle& style, const InputRules& rules = {});

    const std::string& text() const { return text_; }
    /// Does not call `onChanged`.
    void setText(std::string_view text);
    /// Shown while the field is empty.
    Text& placeholder() const { return placeholder_; }
    void setInteractable(bool isInteractable);
    bool isInteractable() const { return isInteractable_; }
    void focus();
    bool hasFocus() const;

    std::function<void(const std::string& text)> onChanged;
    /// Enter, in a field of one line.
    std::function<void(const std::string& text)> onSubmit;
    /// The field lost the keyboard.
    std::function<void(const std::string& text)> onEndEdit;

private:
    void tapped(Vec2 point) override;
    void focusChanged(bool hasFocus) override;
    bool keyPressed(Key key) override;
    void textTyped(std::string_view typed) override;
    void replace(std::size_t from, std::size_t to, std::string_view typed);
    std::string accepted(std::string_view typed, std::size_t room) const;
    void moveCaret(std::size_t offset);

    InputFieldStyle style_;
    InputRules rules_;
    Box& box_;
    Text& placeholder_;
    EditedText& view_;
    Tasks tasks_{*this};
    std::string text_;
    std::size_t caret_ = 0;  ///< In bytes, always at the start of a character.
    bool isInteractable_ = true;
};

}  // namespace vantorra
