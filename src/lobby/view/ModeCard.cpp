/*
 * Builds one variant's card from its `GameMode` and then keeps only what changes later: the label
 * of players online and the node that holds the buttons. The mode is bound into each button's
 * action, so the card does not store it. Emblem, title, label, buttons and glow are also handed to
 * `ui.fades` as one room panel.
 */
#include "lobby/view/ModeCard.h"

#include "account/text/SceneKeys.h"
#include "account/ui/Buttons.h"
#include "account/ui/CardImage.h"
#include "account/ui/Ui.h"
#include "lobby/TableTerms.h"

namespace vantorra {
namespace {

constexpr Color disabledTint = rgb(0xC8C8C8, 170.0f / 255);
constexpr float emblemScale = 0.72f;
constexpr Vec2 smallButton{210, 100};

/// Cards that hint at the game: its trump, its pairs, its buried cards.
std::vector<Card> emblemOf(GameMode mode) {
    using enum Suit;
    using enum Rank;
    switch (mode) {
        case GameMode::Ihalesiz: return {{Spades, Queen}, {Spades, King}, {Spades, Ace}};
        case GameMode::YeniEsli: return {{Clubs, Queen}, {Clubs, King}, {Hearts, Queen}, {Hearts, King}};
        case GameMode::Gommeli: return {{Diamonds, Three}, {Clubs, Three}, {Hearts, Three}};
        default: return {{Diamonds, Queen}, {Clubs, King}, {Spades, Ace}};
    }
}

}  // namespace

const char* ModeCard::nodeName(GameMode mode) {
    switch (mode) {
        case GameMode::Ihalesiz: return "Ihalesiz";
        case GameMode::YeniEsli: return "Esli";
        case GameMode::Gommeli: return "Gommeli";
        default: return "Ihaleli";
    }
}

ModeCard::ModeCard(NodeSetup setup, Ui& ui, GameMode mode, const ModeActions& actions)
    : Node(std::move(setup)), ui_(ui) {
    add<Box>("Shadow", {{0, 12}, fixedSize + Vec2{28, 28}}, theme::shadowBox);
    add<Box>("Frame", fillParent(), theme::dialogBox);
    auto& glow =
        add<Box>("Glow", {{0, -200}, {380, 380}}, BoxStyle{.fill = theme::green, .radius = fullyRound, .blur = 190});
    auto& emblem = add<CardFan>("Emblem", {.at = {0, -200}}, emblemOf(mode));
    emblem.setScale(emblemScale);
    auto& title =
        add<Label>("Title", {{0, 10}, {480, 72}}, ui, textKey(std::string(modeNameKey(mode))), theme::heroText);
    playersOnline_ = &add<Label>("PlayersOnline", {{0, 68}, {440, 36}}, ui, Caption(),
                                 theme::colored(theme::sized(theme::captionText, 24), theme::white));

    // Holds nothing but buttons, because `setEnabled` casts each child to `Button` without a
    // check.
    buttons_ = &add("Buttons", fillParent());
    // `bind_front` copies the action, so `actions` may end after the constructor, as the local one
    // in `LobbyScreen::buildCarousel` does.
    buttons_->add<TextButton>("PlayNow", {{0, 172}, {440, 100}}, ui, ButtonKind::Primary, sceneKey::playNow,
                              std::bind_front(actions.playNow, mode));
    // Two buttons 210 wide at -115 and 115 leave a gap of 20 and together span 440, the width of
    // the button above.
    buttons_->add<TextButton>("OpenTable", {{-115, 305}, smallButton}, ui, ButtonKind::Secondary,
                              sceneKey::openTableButton, std::bind_front(actions.openTable, mode));
    buttons_->add<TextButton>("SearchTable", {{115, 305}, smallButton}, ui, ButtonKind::Secondary,
                              sceneKey::searchTableButton, std::bind_front(actions.searchTable, mode));

    ui.fades.addRoomPanel({.textChilds = {*playersOnline_},
                           .imagesToFadeToOne = {emblem, *buttons_},
                           .textsToFadeToOne = {title},
                           .imageContainer = glow});
}

void ModeCard::showPlayersOnline(int count) {
    // A function and not a finished string, so that the word is looked up when the label asks for
    // its text. For 0 it gives a single blank instead of a figure.
    playersOnline_->setCaption(
        [this, count] { return count == 0 ? " " : std::to_string(count) + " " + ui_.text("Oyuncu"); });
}

void ModeCard::setEnabled(bool isEnabled) {
    setTint(isEnabled ? Color{} : disabledTint);
    for (Node* button : buttons_->children()) static_cast<Button*>(button)->setInteractable(isEnabled);
}

}  // namespace vantorra
