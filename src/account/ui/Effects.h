#pragma once

#include <string>

#include "account/ui/Label.h"
#include "platform/engine/Tasks.h"
#include "platform/engine/Tweens.h"

namespace vantorra {

/// A picture that turns a little every twentieth of a second while it is enabled and shown.
class HourGlass : public Image {
public:
    HourGlass(NodeSetup setup, std::string asset, const ImageStyle& style = {});

    /// A disabled one rests at the angle that it had reached. It starts enabled.
    void setEnabled(bool isEnabled);

    float turnSpeed = 1;  ///< Degrees a step, clockwise.
    float speedMultiplier = 1;

private:
    void shownChanged(bool) override { schedule(); }
    void schedule();
    void Animate();

    Tasks tasks_{*this};
    bool isEnabled_ = true;
};

/// The sign of waiting. With no size it is 72 units wide.
class Spinner : public HourGlass {
public:
    explicit Spinner(NodeSetup setup);
};

/// Hides and blocks what is behind it, with a spinner and its "Status". It starts switched off.
class BusyOverlay : public Box {
public:
    BusyOverlay(NodeSetup setup, Ui& ui, Caption status = {});

    Label& status() const { return status_; }
    void show(Caption status);
    void hide() { setActive(false); }

private:
    Label& status_;
};

/// A group that stays for `destroyTime`, fades out with all its children in one second, and destroys itself.
class Bomb : public Node {
public:
    Bomb(NodeSetup setup, Seconds destroyTime);

private:
    Tasks tasks_{*this};
    Tweens tweens_{*this};
};

}  // namespace vantorra
