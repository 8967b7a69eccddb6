#include "account/ui/Buttons.h"

#include <algorithm>

#include "account/ui/Ui.h"

namespace vantorra {
namespace {

constexpr float lipHeight = 5;
constexpr float largeButtonHeight = 100;
constexpr float captionIconSize = 38;
constexpr float captionIconRoom = 52;

TextStyle captionStyle(ButtonKind kind, float height) {
    TextStyle style =
        theme::onOneLine({.size = 26, .weight = Weight::Bold, .letterSpacing = 0.5f, .lineHeight = 1.15f});
    if (kind == ButtonKind::Tile) style.size = 32;
    if (kind == ButtonKind::Primary) {
        style.size = height >= largeButtonHeight ? 36 : 29;
        style.weight = Weight::ExtraBold;
        style.color = theme::ink;
    }
    return style;
}

const BoxStyle& faceOf(ButtonKind kind) {
    switch (kind) {
        case ButtonKind::Primary: return theme::goldBox;
        case ButtonKind::Danger: return theme::redBox;
        case ButtonKind::Tile: return theme::tileBox;
        case ButtonKind::Secondary: break;
    }
    return theme::glassBox;
}

Label& addLook(Node& button, Ui& ui, ButtonKind kind, Caption caption) {
    if (kind == ButtonKind::Primary)
        button.add<Box>("Lip", {.at = {0, lipHeight}, .stretch = Stretch::Both}, theme::goldLipBox);
    button.add<Box>("Face", fillParent(), faceOf(kind));
    // Two lines of a large button's big letters would touch its rim. A line may reach into the inner two thirds of
    // each of a pill's round ends, where the pill keeps most of its height, and a long one shrinks to stay there.
    const float height = button.size().y;
    const float acrossPill = std::max(24.0f, height / 3);
    const Vec2 margins{kind == ButtonKind::Tile ? 28.0f : acrossPill, height >= largeButtonHeight ? 30.0f : 12.0f};
    return button.add<Label>("Label", {.size = -margins, .stretch = Stretch::Both}, ui, std::move(caption),
                             captionStyle(kind, button.size().y));
}

}  // namespace

ClickButton::ClickButton(NodeSetup setup, Ui& ui, std::function<void()> onClick)
    : Button(std::move(setup), std::move(onClick)), sound_(ui.sound) {}

void ClickButton::clicked() {
    sound_.PlayButtonClickSound();
    Button::clicked();
}

TextButton::TextButton(NodeSetup setup, Ui& ui, ButtonKind kind, Caption caption, std::function<void()> onClick)
    : ClickButton(std::move(setup), ui, std::move(onClick)), label_(addLook(*this, ui, kind, std::move(caption))) {}

void TextButton::addIcon(std::string asset) {
    add<Image>("Icon", {{captionIconRoom - 4, 0}, {captionIconSize, captionIconSize}, Anchor::Left}, std::move(asset),
               ImageStyle{.color = label_.color()});
    // A wide button can spare the room on both sides, and its caption stays in line with its neighbours'.
    const bool staysCentred = size().x >= theme::wideButton.x;
    Place beside = label_.place();
    beside.at.x += staysCentred ? 0 : captionIconRoom / 2;
    beside.size.x -= staysCentred ? 2 * captionIconRoom : captionIconRoom;
    label_.setPlace(beside);
}

IconButton::IconButton(NodeSetup setup, Ui& ui, IconKind kind, std::string asset, std::function<void()> onClick)
    : ClickButton(std::move(setup), ui, std::move(onClick)) {
    if (size() == Vec2{}) setSize({theme::touchSize, theme::touchSize});
    const float side = std::min(size().x, size().y);
    const auto square = [side](float share) { return Place{.size = Vec2{side, side} * share}; };

    // The gold disc is smaller than its target, so that it fits inside a pill.
    const bool isGold = kind == IconKind::Gold;
    if (isGold) add<Box>("Face", square(0.64f), theme::goldBox);
    if (kind == IconKind::Round) add<Box>("Face", square(1), theme::roundButtonBox);
    icon_ = &add<Image>("Icon", square(isGold ? 0.44f : 0.6f), std::move(asset),
                        ImageStyle{.color = isGold ? theme::ink : theme::white});
}

}  // namespace vantorra
