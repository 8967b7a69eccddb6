#pragma once

#include <functional>

#include "platform/engine/Node.h"

namespace vantorra {

/// How a button and its children are drawn while it is held down or disabled.
struct ButtonFeedback {
    Color pressedTint = rgb(0xD2D2D2);
    float pressedScale = 0.96f;
    Color disabledTint = rgb(0xB4B4B4, 0.45f);
};

inline constexpr ButtonFeedback noFeedback{Color{}, 1, Color{}};

/// A box that can be tapped. It draws nothing itself: its children are its look.
class Button : public Node {
public:
    explicit Button(NodeSetup setup, std::function<void()> onClick = {});

    /// A disabled button ignores taps, and still blocks them.
    void setInteractable(bool isInteractable);
    bool isInteractable() const { return isInteractable_; }
    void setButtonFeedback(const ButtonFeedback& feedback);

    /// May replace itself, or destroy the button.
    std::function<void()> onClick;

protected:
    virtual void clicked();

private:
    void pressChanged(bool isPressed) override;
    void tapped(Vec2 point) override;
    void showFeedback();

    ButtonFeedback feedback_;
    bool isInteractable_ = true;
    bool isPressed_ = false;
};

/// A button that flips on every tap, and shows one of two faces.
class Toggle : public Button {
public:
    explicit Toggle(NodeSetup setup, bool isOn = false);

    bool isOn() const { return onFace_.isActive(); }
    /// Does not call `onChanged`.
    void setOn(bool isOn);
    /// Parents, as large as the toggle, for the look of each state.
    Node& onFace() const { return onFace_; }
    Node& offFace() const { return offFace_; }

    std::function<void(bool isOn)> onChanged;

private:
    void clicked() override;

    Node& offFace_;
    Node& onFace_;
};

}  // namespace vantorra
