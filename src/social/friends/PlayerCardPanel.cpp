/*
 * Builds the fixed nodes of a player's card once, in the constructor, and then refills them for
 * one player after another. showPlayer opens the card in a waiting state, showStatistics ends the
 * wait with figures or a failure, and showAction swaps the button. The figure labels hold
 * functions that read statistics_, so new figures must be stored there before the labels are
 * refreshed. Parts that come and go change the height, which layOut adds up anew.
 */
#include "social/friends/PlayerCardPanel.h"

#include "account/text/LocalizationManager.h"
#include "account/ui/CoinAmount.h"
#include "account/ui/Effects.h"
#include "account/ui/Ui.h"
#include "platform/device/Locale.h"

namespace vantorra {
namespace {

constexpr float portraitY = 226;
// Y grows downwards from the top edge, and a place gives the centre of its node, so half a height
// is added wherever only the top is known.
constexpr float figuresTop = 436;
constexpr float tileHeight = 120;
constexpr float gap = 14;
constexpr float figuresHeight = 2 * tileHeight + gap;
constexpr float lastLoginHeight = 84;
constexpr float actionRoom = 122;
constexpr float bottomMargin = 42;
constexpr float valueY = -16;

/// A tile of the figures' grid of three columns.
constexpr Place tileAt(int column, int row, int columns = 1) {
    // With one gap added, the row splits into three equal steps of a tile and its gap, and the
    // last gap falls outside, so the tiles end flush with the row. A tile over two columns is 2 *
    // step - gap wide, which takes in the gap between them.
    constexpr float step = (theme::rowWidth + gap) / 3;
    const float width = step * static_cast<float>(columns) - gap;
    const Vec2 corner{step * static_cast<float>(column), (tileHeight + gap) * static_cast<float>(row)};
    return {{corner.x + width / 2, corner.y + tileHeight / 2}, {width, tileHeight}, Anchor::TopLeft};
}

// Unknown gives an empty text, while a known 0 still gives "0".
std::string number(std::optional<int> value) {
    return value ? std::to_string(*value) : "";
}

Portrait& addFramedPortrait(Node& content, const PictureSources& pictures) {
    auto& frame = content.add<Image>("Star", {{0, portraitY}, {260, 260}, Anchor::Top}, "pictures/star-outline",
                                     ImageStyle{.color = theme::gold.withAlpha(0.55f)});
    return frame.add<Portrait>("ProfileImage", {.size = {160, 160}}, pictures);
}

}  // namespace

PlayerCardPanel::PlayerCardPanel(NodeSetup setup, Ui& ui, const PictureSources& pictures)
    : Dialog(std::move(setup), ui, {.title = "social.profile"}),
      ui_(ui),
      portrait_(addFramedPortrait(content(), pictures)),
      name_(content().add<Text>("NameOfFriend", {{0, 388}, {theme::rowWidth, 56}, Anchor::Top}, "",
                                theme::sized(theme::valueText, 40))),
      figures_(content().add("Figures",
                             {{0, figuresTop + figuresHeight / 2}, {theme::rowWidth, figuresHeight}, Anchor::Top})),
      lastLoginRow_(content().add<Box>("LastLoginRow",
                                       {{0, figuresTop + figuresHeight + gap + lastLoginHeight / 2},
                                        {theme::rowWidth, lastLoginHeight},
                                        Anchor::Top},
                                       theme::rowBox)),
      actionHolder_(content().add(
          "Action",
          {{0, -bottomMargin - theme::wideButton.y / 2}, {theme::rowWidth, theme::wideButton.y}, Anchor::Bottom})) {
    // An unknown level reads "?", also during the wait and after a failure, when the other figures
    // are empty.
    addFigure("Level", tileAt(0, 0), "social.level",
              [this] { return statistics_.level ? number(statistics_.level) : "?"; });
    // Not a label in values_, so refreshing those does not reach it and showStatistics sets it
    // separately.
    coins_ = &addTile(tileAt(1, 0, 2), "social.totalCoins").add<CoinAmount>("TotalGold", {{0, valueY}, {350, 44}}, ui);
    addFigure("TotalGames", tileAt(0, 1), "social.played", [this] { return number(statistics_.played); });
    addFigure("WinGames", tileAt(1, 1), "social.won", [this] { return number(statistics_.won); });
    addFigure("WinRate", tileAt(2, 1), "social.winRate", [this] {
        const auto rate = statistics_.winRate();
        return rate ? "%" + formatDecimal(*rate, 1, ui_.texts.Language()) : "";
    });

    const Place overFigures = figures_.place();
    // The spinner and the failure text lie over the figures but belong to the content, so that
    // dimming figures_ leaves them at full strength.
    handGlassLeaderboard = &content().add<Spinner>("Spinner", {.at = overFigures.at, .anchor = Anchor::Top});
    failure_ = &content().add<Label>("Failure", overFigures, ui, "social.statisticsFailed");

    lastLoginRow_.add<Label>("LastLoginText", {{154, 0}, {260, 40}, Anchor::Left}, ui, "social.lastLogin",
                             theme::left(theme::captionText));
    lastLogin_ = &lastLoginRow_.add<Label>("LastLogin", {{-159, 0}, {270, 72}, Anchor::Right}, ui, Caption{},
                                           theme::right(theme::sized(theme::valueText, 24)));
}

Node& PlayerCardPanel::addTile(Place place, Caption caption) {
    auto& tile = figures_.add<Box>("Tile", place, theme::rowBox);
    tile.add<Label>("Caption", {{0, 32}, {place.size.x - 12, 32}}, ui_, std::move(caption), theme::captionText);
    return tile;
}

void PlayerCardPanel::addFigure(std::string name, Place tile, Caption caption, std::function<std::string()> wording) {
    auto& value = addTile(tile, std::move(caption))
                      .add<Label>(std::move(name), {{0, valueY}, {tile.size.x - 20, 50}}, ui_, std::move(wording),
                                  theme::sized(theme::valueText, 36));
    values_.push_back(&value);
}

void PlayerCardPanel::showPlayer(const std::string& playerId, const std::string& name, const std::string& facebookId,
                                 Caption lastLogin) {
    portrait_.show(playerId, name, facebookId);
    name_.setText(name);
    lastLoginRow_.setActive(!lastLogin.isEmpty());
    lastLogin_->setCaption(std::move(lastLogin));
    // Clears the last player's figures, but also hides the spinner and shows the failure. The next
    // two lines must come after it to turn that into waiting.
    showStatistics(std::nullopt);
    handGlassLeaderboard->setActive(true);
    failure_->setActive(false);
    layOut();
    open();
}

void PlayerCardPanel::showStatistics(const std::optional<PlayerStatistics>& statistics) {
    // No answer becomes a set of empty fields. An answer that lacks single fields is no failure:
    // it is drawn at full strength with those left unknown.
    statistics_ = statistics.value_or(PlayerStatistics{});
    handGlassLeaderboard->setActive(false);
    failure_->setActive(!statistics);
    figures_.setAlpha(statistics ? 1 : 0.2f);
    for (Label* value : values_) value->refresh();
    // Hidden when unknown, because the 0 set below would read as a real balance.
    coins_->setActive(statistics_.coins.has_value());
    coins_->setAmount(statistics_.coins.value_or(0));
}

void PlayerCardPanel::showAction(std::optional<CardAction> action) {
    // The old button goes first in either case, so passing nothing removes it.
    actionHolder_.destroyChildren();
    if (action) {
        auto& button = actionHolder_.add<TextButton>(action->name, {.size = actionHolder_.size()}, ui_, action->kind,
                                                     action->caption, action->onClick);
        button.addIcon(action->icon);
        button.setInteractable(action->isEnabled);
    }
    layOut();
}

// A bare card is 436 + 254 + 42 = 732 high. The last login adds 14 + 84 and a button 122, which
// makes 952 with both. The action holder hangs from the bottom edge and so moves with the height.
void PlayerCardPanel::layOut() {
    const float lastLogin = lastLoginRow_.isActive() ? gap + lastLoginHeight : 0;
    const float action = actionHolder_.childCount() > 0 ? actionRoom : 0;
    setHeight(figuresTop + figuresHeight + lastLogin + action + bottomMargin);
}

}  // namespace vantorra
