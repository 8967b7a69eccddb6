#pragma once

#include "account/ui/Label.h"
#include "platform/engine/Tweens.h"

namespace vantorra {

/// The mark on the lobby's shop button that says that a rewarded video is waiting. It starts faded out.
class VideoBadge : public Box {
public:
    VideoBadge(NodeSetup setup, Ui& ui) : Box(std::move(setup), theme::redBox) {
        add<Label>("notificationText", fillParent(), ui, verbatim("1"), theme::sized(theme::valueText, 22));
        setAlpha(0);
    }

    void OpenCloseNotification(bool open) {
        if (std::exchange(isOpen_, open) != open) tweens_.restart("fade").append(fadeTo(*this, open ? 1 : 0, 1s));
    }

private:
    Tweens tweens_{*this};
    bool isOpen_ = false;
};

}  // namespace vantorra
