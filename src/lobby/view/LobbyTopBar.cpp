#include "lobby/view/LobbyTopBar.h"

#include "account/AccountDataScript.h"
#include "account/Levels.h"
#include "account/OwnPhoto.h"
#include "account/ui/Avatar.h"
#include "account/ui/Buttons.h"
#include "account/ui/CoinAmount.h"
#include "account/ui/Controls.h"
#include "account/ui/Ui.h"
#include "lobby/LobbyHooks.h"

namespace vantorra {
namespace {

/// Of the bar without what a tall screen adds above it.
constexpr float middle = -theme::topBarHeight / 2;
constexpr float textLeft = 126;
/// Longer amounts do not fit the pill.
constexpr int largestFullAmount = 9'999'999;

/// A line beside the picture.
constexpr Place line(float y, Vec2 size) {
    return {{textLeft + size.x / 2, middle + y}, size, Anchor::BottomLeft};
}

}  // namespace

LobbyTopBar::LobbyTopBar(NodeSetup setup, Ui& ui, AccountDataScript& account, OwnPhoto& photo, const LobbyHooks& hooks)
    : Box(std::move(setup), theme::barBox), account_(account), photo_(photo) {
    auto& picture = add<ClickButton>("Profile", {{68, middle}, {84, 84}, Anchor::BottomLeft}, ui,
                                     [&hooks] { hooks.openProfile(); });
    avatar_ = &picture.add<Avatar>("Picture", fillParent());
    TextPlayerName = &add<Text>("TextPlayerName", line(-24, {240, 36}), "", theme::nameText);
    lobbyPlayerLevelText = &add<Label>(
        "lobbyPlayerLevelText", line(10, {240, 30}), ui,
        [&ui, &account] { return ui.text("Seviye") + " " + std::to_string(account.profile.LEVEL); },
        theme::left(theme::captionText));
    levelBar_ = &add<ProgressBar>("LevelBar", line(36, {180, 10}));
    coins_ =
        &add<CoinPill>("Coins", {{-238, middle}, {272, 60}, Anchor::BottomRight}, ui, [&hooks] { hooks.openShop(); });
    add<IconButton>("Menu", {.at = {-52, middle}, .anchor = Anchor::BottomRight}, ui, IconKind::Plain, "icons/menu",
                    [&hooks] { hooks.openSettings(); });

    accountWatch_ = account.changed.subscribe([this] { refresh(); });
    photoWatch_ = photo.changed.subscribe([this] { showPicture(); });
}

void LobbyTopBar::refresh() {
    const PlayerProfile& profile = account_.profile;
    // After a logout the bar keeps its last figures while it fades away.
    if (!profile.isLoggedIn()) return;
    if (TextPlayerName->text() != profile.LABEL_DISPLAY_NAME) showPicture();
    TextPlayerName->setText(profile.LABEL_DISPLAY_NAME);
    lobbyPlayerLevelText->refresh();
    levelBar_->setProgress(FindLevelBarVale(profile.XP));
    if (profile.BC_COIN <= largestFullAmount) {
        coins_->amount().setAmount(profile.BC_COIN);
    } else {
        coins_->amount().setCompact(profile.BC_COIN);
    }
}

void LobbyTopBar::showPicture() {
    avatar_->showPlayer(account_.profile.LABEL_DISPLAY_NAME);
    if (std::string picture = photo_.picture(); !picture.empty()) avatar_->setPicture(std::move(picture));
}

}  // namespace vantorra
