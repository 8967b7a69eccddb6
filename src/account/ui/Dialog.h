#pragma once

#include <functional>

#include "account/ui/Label.h"
#include "account/ui/PanelAnimator.h"

namespace vantorra {

struct DialogLook {
    Caption title;
    Vec2 size{theme::dialogWidth, 800};
    /// Without the cross, the dialog needs a way out of its own.
    bool hasCloseButton = true;
    PanelMotion motion;
};

/// The framed sliding panel, with the children "Title" and "Close". Build in `content()`, below `titleHeight`.
class Dialog : public PanelAnimator {
public:
    static constexpr float titleHeight = 116;

    Dialog(NodeSetup setup, Ui& ui, const DialogLook& look);

    Label& title() const { return title_; }
    /// What the cross does, and the back key should: `onDismiss`, or else sliding away.
    void dismiss();

    /// Takes the place of sliding away, so it calls `SendItDown` itself if the dialog is to close.
    std::function<void()> onDismiss;

private:
    Label& title_;
};

}  // namespace vantorra
