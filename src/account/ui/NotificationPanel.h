#pragma once

#include <string>

#include "account/ui/Label.h"
#include "account/ui/Ui.h"
#include "platform/engine/Tasks.h"
#include "platform/engine/Tweens.h"

namespace vantorra {

struct BannerLook {
    Caption text;
    std::string icon = "icons/info";
    Seconds waitTime = 10s;
};

/// A banner that comes in from the edge of `Ui::bannerEdge` when it is switched on, stays a while and leaves. Taps
/// pass through it. It starts switched off.
class NotificationPanel : public Node {
public:
    NotificationPanel(NodeSetup setup, Ui& ui, const BannerLook& look = {});

    /// The parent of all that slides.
    Node& content() const { return child; }
    Label& label() const { return label_; }
    /// Where the content stands on the screen once it has slid in.
    Rect restingRect() const;

    /// Switches it on. One that is already there, or leaving, stays for the whole time again.
    void show();
    void show(Caption text);
    /// Sends it away now.
    void SendItBackToFirstPos();

private:
    void shownChanged(bool isShown) override;
    void slideIn();
    /// The middle of the content, out of sight beyond its edge or at rest.
    Vec2 hiddenPos() const;
    Vec2 restingPos() const;

    const Ui& ui_;
    Seconds waitTime;
    BannerEdge edge_ = BannerEdge::Top;
    Node& child;
    Label& label_;
    Tweens tweens_{*this};
    Tasks tasks_{*this};
};

}  // namespace vantorra
