/*
 * Watches one list being pulled, fades the hint at each crossing of the threshold, and reloads
 * when the drag ends past it.
 */
#include "account/ui/ScrollViewPointerHandler.h"

#include "platform/engine/ScrollView.h"

namespace vantorra {
namespace {

constexpr Seconds hintFade = 500ms;

}  // namespace

ScrollViewPointerHandler::ScrollViewPointerHandler(ScrollView& view, Node& hint, std::function<void()> reload)
    : view_(view), hint_(hint), reload_(std::move(reload)), tweens_(view) {
    hint_.setAlpha(0);
    view_.onScroll = [this] { OnScroll(); };
    view_.onEndDrag = [this] { OnEndDrag(); };
}

void ScrollViewPointerHandler::OnScroll() {
    const bool isPast = view_.normalizedPosition() > minReloadThreshold;
    // Going from 1.3 to 1.5 starts a fade; going on to 1.6 leaves it running.
    if (isPast == isThresholdPassed) return;
    isThresholdPassed = isPast;
    tweens_.restart("hint").append(fadeTo(hint_, isPast ? 1 : 0, hintFade));
}

void ScrollViewPointerHandler::OnEndDrag() {
    if (!isThresholdPassed) return;
    isThresholdPassed = false;
    // A fade still running would change the alpha again after it is set to 0.
    tweens_.killAll();
    hint_.setAlpha(0);
    reload_();
}

}  // namespace vantorra
