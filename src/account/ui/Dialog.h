#pragma once

#include <functional>

#include "account/ui/Label.h"
#include "account/ui/PanelAnimator.h"
#include "platform/engine/Tweens.h"

namespace vantorra {

struct DialogLook {
    Caption title;
    Vec2 size{theme::dialogWidth, 800};
    /// Without the cross, the dialog needs a way out of its own.
    bool hasCloseButton = true;
    PanelMotion motion;
};

/// A part of a dialog from `top` below its upper edge to `bottom` above its lower edge, which takes up what a short
/// screen leaves of the dialog's height.
constexpr Place between(float top, float bottom, float width) {
    return {{0, (top - bottom) / 2}, {width, -(top + bottom)}, Anchor::Centre, Stretch::Height};
}

/// The framed sliding panel, with the children "Title" and "Close". Build in `content()`, below `titleHeight`.
/// It stands in the middle of the content area, between the bars, and is no taller than that leaves room for.
class Dialog : public PanelAnimator {
public:
    static constexpr float titleHeight = 116;

    Dialog(NodeSetup setup, Ui& ui, const DialogLook& look);

    /// The most that the content area leaves for a dialog's height.
    static float tallest(const Ui& ui);
    /// Sets the height that the content asks for, within `tallest`.
    void setHeight(float height);

    Label& title() const { return title_; }
    /// What the cross does, and the back key should: `onDismiss`, or else sliding away.
    void dismiss();

    /// Takes the place of sliding away, so it calls `SendItDown` itself if the dialog is to close.
    std::function<void()> onDismiss;

    /// Fades the dialog out while another one stands in front of it, so that no piece of it shows beside that one.
    void setCovered(bool isCovered);

protected:
    void openChanged() override;

private:
    Ui& ui_;
    Label& title_;
    bool isCovered_ = false;
    Tweens coverTweens_{*this};
};

}  // namespace vantorra
