/*
 * Switches one area between rows, a spinner and a message. Every change passes through `restack`,
 * which hides the spinner and the message, so whichever is wanted must be switched on afterwards.
 */
#include "account/ui/ListView.h"

#include "account/text/SceneKeys.h"
#include "account/ui/Effects.h"

namespace vantorra {
namespace {

constexpr float rowSpacing = 10;
constexpr float messageMargin = 24;

}  // namespace

ListView::ListView(NodeSetup setup, Ui& ui, std::function<void()> onReload)
    : Node(std::move(setup)),
      message_(add<Label>("Message", fillParent(messageMargin), ui, Caption{},
                          theme::colored(theme::sized(theme::bodyText, 26), theme::quiet))),
      spinner_(add<Spinner>("Spinner")),
      view_(add<ScrollView>("Rows", fillParent())) {
    // Starts with neither spinner nor message in sight.
    clear();
    // Without a callback the optional handler stays empty, and no hint is built.
    if (!onReload) return;
    auto& hint = add<Label>("ReloadHint", {{0, 40}, {0, 40}, Anchor::Top, Stretch::Width}, ui, sceneKey::pullToReload,
                            theme::captionText);
    pullToReload_.emplace(view_, hint, std::move(onReload));
}

void ListView::restack() {
    message_.setActive(false);
    spinner_.setActive(false);
    view_.stack(rowSpacing);
}

void ListView::clear() {
    rows().destroyChildren();
    restack();
    view_.scrollTo(0);
}

void ListView::showLoading() {
    // Has to come first: it ends up switching the spinner off.
    clear();
    spinner_.setActive(true);
}

void ListView::showMessage(Caption message) {
    clear();
    message_.setCaption(std::move(message));
    message_.setActive(true);
}

}  // namespace vantorra
