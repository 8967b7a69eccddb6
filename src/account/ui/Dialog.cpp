#include "account/ui/Dialog.h"

#include "account/ui/Buttons.h"
#include "account/ui/Ui.h"

namespace vantorra {
namespace {

constexpr float titleY = 58;
/// As quick as the backdrop of the dialog in front darkens.
constexpr Seconds coverFadeTime = 200ms;

Label& addFrame(Node& content, Ui& ui, const Caption& title) {
    content.add<Box>("Shadow", {.at = {0, 12}, .size = {32, 32}, .stretch = Stretch::Both}, theme::shadowBox);
    content.add<Box>("Frame", fillParent(), theme::dialogBox).setBlocksInput(true);
    return content.add<Label>("Title", {{0, titleY}, {-180, 84}, Anchor::Top, Stretch::Width}, ui, title,
                              theme::titleText);
}

Vec2 fitted(const Ui& ui, Vec2 size) {
    return {size.x, std::min(size.y, Dialog::tallest(ui))};
}

/// Below the lobby's offer strip if there is room, as in look.png, and else at the top of the content area, over the
/// whole strip: no piece of it shows beside the dialog.
float restingY(const Rect& area, float height) {
    const float belowStrip = area.top + theme::offerStripBottom;
    const bool fitsBelowStrip = height <= area.bottom - belowStrip - 2 * theme::dialogMargin;
    return fitsBelowStrip ? (belowStrip + area.bottom) / 2 : area.top + theme::dialogMargin + height / 2;
}

PanelMotion placed(const Ui& ui, float height, PanelMotion motion) {
    motion.referancePos.y += restingY(ui.contentArea(), height);
    return motion;
}

}  // namespace

float Dialog::tallest(const Ui& ui) {
    return ui.contentArea().height() - 2 * theme::dialogMargin;
}

Dialog::Dialog(NodeSetup setup, Ui& ui, const DialogLook& look)
    : PanelAnimator(std::move(setup), fitted(ui, look.size), placed(ui, fitted(ui, look.size).y, look.motion)),
      ui_(ui),
      title_(addFrame(content(), ui, look.title)) {
    if (!look.hasCloseButton) return;
    content()
        .add<IconButton>("Close", {.at = {-52, titleY}, .anchor = Anchor::TopRight}, ui, IconKind::Plain, "icons/close",
                         [this] { dismiss(); })
        .icon()
        .setColor(theme::quiet);
}

void Dialog::setHeight(float height) {
    content().setSize({content().size().x, std::min(height, tallest(ui_))});
    setRestingPosition({0, restingY(ui_.contentArea(), content().size().y)});
}

void Dialog::setCovered(bool isCovered) {
    if (isCovered == isCovered_) return;
    isCovered_ = isCovered;
    const float alpha = isCovered ? 0 : 1;
    if (!isShown()) {
        coverTweens_.killAll();
        return setAlpha(alpha);
    }
    coverTweens_.restart("cover").append(fadeTo(*this, alpha, coverFadeTime));
}

void Dialog::openChanged() {
    ui_.showTopDialogAlone();
}

void Dialog::dismiss() {
    if (const auto action = onDismiss)  // a copy: the action may replace itself
        action();
    else
        SendItDown();
}

}  // namespace vantorra
