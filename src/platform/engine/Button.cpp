/*
 * Turns taps into callbacks and shows a button's state as a tint and a scale. Changes of state go
 * through showFeedback(), where disabled outranks pressed. Toggle overrides clicked() and keeps
 * its state in the active flag of its On face.
 */
#include "platform/engine/Button.h"

namespace vantorra {

Button::Button(NodeSetup setup, std::function<void()> onClick) : Node(std::move(setup)), onClick(std::move(onClick)) {
    setBlocksInput(true);
}

void Button::setInteractable(bool isInteractable) {
    isInteractable_ = isInteractable;
    showFeedback();
}

void Button::setButtonFeedback(const ButtonFeedback& feedback) {
    feedback_ = feedback;
    showFeedback();
}

void Button::pressChanged(bool isPressed) {
    isPressed_ = isPressed;
    showFeedback();
}

void Button::tapped(Vec2) {
    if (isInteractable_) clicked();
}

void Button::clicked() {
    notify(onClick);
}

void Button::showFeedback() {
    if (!isInteractable_)
        setFeedback(feedback_.disabledTint, 1);
    else if (isPressed_)
        setFeedback(feedback_.pressedTint, feedback_.pressedScale);
    else
        setFeedback(Color{}, 1);
}

Toggle::Toggle(NodeSetup setup, bool isOn)
    : Button(std::move(setup)), offFace_(add("Off", fillParent())), onFace_(add("On", fillParent())) {
    setOn(isOn);
}

void Toggle::setOn(bool isOn) {
    onFace_.setActive(isOn);
    offFace_.setActive(!isOn);
}

void Toggle::clicked() {
    // Flips first, so that both onClick and onChanged find the new state.
    setOn(!isOn());
    Button::clicked();
    notify(onChanged, isOn());
}

}  // namespace vantorra
