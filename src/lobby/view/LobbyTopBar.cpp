#include "lobby/view/LobbyTopBar.h"

#include <algorithm>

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
constexpr float nameWidth = 240;
/// Between the name and the coins.
constexpr float nameGap = 10;
/// The coins may take this much of the bar for the longest amounts, and the name gives way.
constexpr float widestCoins = 360;
/// From this balance on the amount is set smaller, so that its longer figure fits the pill.
constexpr int largeAmount = 1'000'000;
constexpr float amountType = 32;
constexpr float largeAmountType = 28;

/// A line beside the picture.
constexpr Place line(float y, Vec2 size) {
    return {{textLeft + size.x / 2, middle + y}, size, Anchor::BottomLeft};
}

constexpr Place namePlace(float width) {
    return line(-24, {width, 36});
}

constexpr Place levelPlace(float width) {
    return line(10, {width, 30});
}

}  // namespace

LobbyTopBar::LobbyTopBar(NodeSetup setup, Ui& ui, AccountDataScript& account, OwnPhoto& photo, const LobbyHooks& hooks)
    : Box(std::move(setup), theme::barBox), account_(account), photo_(photo) {
    auto& picture = add<ClickButton>("Profile", {{68, middle}, {84, 84}, Anchor::BottomLeft}, ui,
                                     [&hooks] { hooks.openProfile(); });
    avatar_ = &picture.add<Avatar>("Picture", fillParent());
    TextPlayerName = &add<Text>("TextPlayerName", namePlace(nameWidth), "", theme::nameText);
    lobbyPlayerLevelText = &add<Label>(
        "lobbyPlayerLevelText", levelPlace(nameWidth), ui,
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
    coins_->amount().setTypeSize(profile.BC_COIN < largeAmount ? amountType : largeAmountType);
    coins_->amount().setAmount(profile.BC_COIN);
    fitCoins();
}

void LobbyTopBar::fitCoins() {
    coins_->fitAmount(widestCoins);
    const float coinsLeft = size().x + coins_->position().x - coins_->size().x / 2;
    const float width = std::min(nameWidth, coinsLeft - nameGap - textLeft);
    TextPlayerName->setPlace(namePlace(width));
    lobbyPlayerLevelText->setPlace(levelPlace(width));
}

void LobbyTopBar::showPicture() {
    avatar_->showPlayer(account_.profile.LABEL_DISPLAY_NAME);
    if (std::string picture = photo_.picture(); !picture.empty()) avatar_->setPicture(std::move(picture));
}

}  // namespace vantorra
