#pragma once

#include <functional>

#include "platform/engine/Tweens.h"

namespace vantorra {

class ScrollView;

/// Turns a pull past the top of one list into a reload, and shows a hint while letting go would do that.
class ScrollViewPointerHandler {
public:
    /// Takes the view's `onScroll` and `onEndDrag`.
    ScrollViewPointerHandler(ScrollView& view, Node& hint, std::function<void()> reload);

private:
    static constexpr float minReloadThreshold = 1.4f;

    void OnScroll();
    void OnEndDrag();

    ScrollView& view_;
    Node& hint_;
    std::function<void()> reload_;
    Tweens tweens_;
    bool isThresholdPassed = false;
};

}  // namespace vantorra
