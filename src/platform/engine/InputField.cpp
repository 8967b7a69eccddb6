/*
 * Edits text held in text_, with the caret as a byte offset, while the child view counts in
 * characters. Whatever is typed or set first passes through accepted, which applies the length
 * limit and drops what the rules refuse. Each edit ends in moveCaret, which brings the view, the
 * placeholder and the blinking into line with text_. The focus itself is kept by Input, which
 * reports changes through focusChanged.
 */
#include "platform/engine/InputField.h"

#include "platform/engine/EditedText.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Utf8.h"

namespace vantorra {
namespace {

constexpr auto blinkPeriod = 530ms;
constexpr Color disabledTint = rgb(0xFFFFFF, 0.5f);

bool isControl(char32_t character) {
    return character < U' ' || (character >= 0x7F && character < 0xA0);
}

std::string masked(std::string_view text) {
    std::string mask;
    // One bullet for each character keeps caret positions the same as in the real text.
    for (std::size_t left = utf8::length(text); left > 0; --left) mask += "•";
    return mask;
}

Place innerPlace(const InputFieldStyle& style, const InputRules& rules) {
    // A stretched size is added to the parent's: a padding of 24 in a field 400 wide leaves 400 -
    // 48 = 352.
    return {.size = {-2 * style.padding, rules.isMultiLine ? -2 * style.padding : 0}, .stretch = Stretch::Both};
}

TextStyle placeholderStyle(const InputFieldStyle& style, const InputRules& rules) {
    TextStyle text = style.text;
    text.color = style.placeholderColor;
    text.align = Align::Left;
    text.wrap = rules.isMultiLine;
    text.verticalAlign = rules.isMultiLine ? VerticalAlign::Top : VerticalAlign::Middle;
    return text;
}

}  // namespace

InputField::InputField(NodeSetup setup, const InputFieldStyle& style, const InputRules& rules)
    : Node(std::move(setup)),
      style_(style),
      rules_(rules),
      box_(add<Box>("Box", fillParent(), style.box)),
      placeholder_(add<Text>("Placeholder", innerPlace(style, rules), "", placeholderStyle(style, rules))),
      view_(add<EditedText>("EditedText", innerPlace(style, rules), style.text, rules.isMultiLine)) {
    setBlocksInput(true);
}

void InputField::setText(std::string_view text) {
    text_ = accepted(text, rules_.maxLength);
    moveCaret(text_.size());
}

void InputField::setInteractable(bool isInteractable) {
    isInteractable_ = isInteractable;
    setFeedback(isInteractable ? Color{} : disabledTint, 1);
    // isInteractable_ is already false, so a listener of onEndEdit that calls focus() does not get
    // the keyboard back.
    if (!isInteractable && hasFocus()) engine().input().setFocus(nullptr);
}

void InputField::focus() {
    if (isInteractable_ && isShown()) engine().input().setFocus(this);
}

bool InputField::hasFocus() const {
    return engine().input().focused() == this;
}

void InputField::tapped(Vec2 point) {
    // The first tap carries on at the end; later ones place the caret.
    if (!hasFocus()) return focus();
    // The view answers in characters and the caret needs bytes, so the text is walked from its
    // start: position 2 in "aéb" is byte 3, as "é" takes two.
    std::size_t offset = 0;
    for (std::size_t left = view_.positionAt(point); left > 0; --left) offset = utf8::next(text_, offset);
    moveCaret(offset);
}

void InputField::focusChanged(bool hasFocus) {
    BoxStyle look = style_.box;
    if (hasFocus && style_.focusedBorder.a > 0) look.border = style_.focusedBorder;
    box_.setStyle(look);
    // Input has switched the focus before this call, so this also starts or stops the blinking.
    moveCaret(text_.size());
    if (!hasFocus) notify(onEndEdit, text_);
}

bool InputField::keyPressed(Key key) {
    switch (key) {
        // Not used up, so Input::pressKey goes on to call onBack once the field has let go of the
        // keyboard.
        case Key::Back: engine().input().setFocus(nullptr); return false;
        case Key::Enter: rules_.isMultiLine ? textTyped("\n") : notify(onSubmit, text_); break;
        case Key::Backspace: replace(utf8::previous(text_, caret_), caret_, {}); break;
        case Key::Delete: replace(caret_, utf8::next(text_, caret_), {}); break;
        case Key::Left: moveCaret(utf8::previous(text_, caret_)); break;
        case Key::Right: moveCaret(utf8::next(text_, caret_)); break;
        case Key::Home: moveCaret(0); break;
        case Key::End: moveCaret(text_.size()); break;
    }
    return true;
}

void InputField::textTyped(std::string_view typed) {
    // text_ never holds more than maxLength characters, so the subtraction cannot wrap. With 8 of
    // 10 in use, two more are taken and the rest is dropped.
    replace(caret_, caret_, accepted(typed, rules_.maxLength - utf8::length(text_)));
}

std::string InputField::accepted(std::string_view typed, std::size_t room) const {
    std::string text;
    for (std::size_t offset = 0; offset < typed.size() && room > 0;) {
        const std::size_t start = offset;
        // This has to move offset on even over ill-formed bytes, or the loop would not end.
        const char32_t character = utf8::read(typed, offset);
        const bool isLineBreak = character == U'\n' && rules_.isMultiLine;
        if (character == utf8::illFormed || (isControl(character) && !isLineBreak)) continue;
        text += typed.substr(start, offset - start);
        --room;
    }
    return text;
}

void InputField::replace(std::size_t from, std::size_t to, std::string_view typed) {
    if (from == to && typed.empty()) return;
    text_.replace(from, to - from, typed);
    // Done before the notification, so that onChanged finds the caret and the view in step with
    // the text.
    moveCaret(from + typed.size());
    notify(onChanged, text_);
}

void InputField::moveCaret(std::size_t offset) {
    caret_ = offset;
    placeholder_.setActive(text_.empty());
    view_.show(rules_.isPassword ? masked(text_) : text_, utf8::length(std::string_view(text_).substr(0, caret_)));
    view_.setCaretVisible(hasFocus());
    // Starting the blink afresh on each move keeps the caret visible for a full period after a
    // key.
    tasks_.stopAll();
    if (hasFocus()) tasks_.start().every(blinkPeriod, [this] { view_.setCaretVisible(!view_.isCaretVisible()); });
}

}  // namespace vantorra
