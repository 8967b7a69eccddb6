#include "account/ui/Dialog.h"

#include "account/ui/Buttons.h"

namespace vantorra {
namespace {

constexpr float titleY = 58;

Label& addFrame(Node& content, Ui& ui, const Caption& title) {
    content.add<Box>("Shadow", {.at = {0, 12}, .size = {32, 32}, .stretch = Stretch::Both}, theme::shadowBox);
    content.add<Box>("Frame", fillParent(), theme::dialogBox).setBlocksInput(true);
    return content.add<Label>("Title", {{0, titleY}, {-180, 84}, Anchor::Top, Stretch::Width}, ui, title,
                              theme::titleText);
}

}  // namespace

Dialog::Dialog(NodeSetup setup, Ui& ui, const DialogLook& look)
    : PanelAnimator(std::move(setup), look.size, look.motion), title_(addFrame(content(), ui, look.title)) {
    if (!look.hasCloseButton) return;
    content()
        .add<IconButton>("Close", {.at = {-52, titleY}, .anchor = Anchor::TopRight}, ui, IconKind::Plain, "icons/close",
                         [this] { dismiss(); })
        .icon()
        .setColor(theme::quiet);
}

void Dialog::dismiss() {
    if (const auto action = onDismiss)  // a copy: the action may replace itself
        action();
    else
        SendItDown();
}

}  // namespace vantorra
