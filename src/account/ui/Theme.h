#pragma once

#include "platform/engine/Graphic.h"
#include "platform/engine/TextLayout.h"

/// The colours, boxes, type and measures that every screen shares.
namespace vantorra::theme {

inline constexpr Color white = rgb(0xFFFFFF);
inline constexpr Color black = rgb(0x000000);
inline constexpr Color bar = rgb(0x07171C);
inline constexpr Color dialog = rgb(0x12303A);
/// For coins, and for the one main action of a screen.
inline constexpr Color gold = rgb(0xFFBD23);
inline constexpr Color paper = rgb(0xFBF7EE);
inline constexpr Color ink = rgb(0x1B1F27);
inline constexpr Color red = rgb(0xD1293D);
inline constexpr Color wine = rgb(0x8E1B2E);
inline constexpr Color green = rgb(0x35C28A);
/// Marks a card that is new to the hand.
inline constexpr Color orange = rgb(0xFF8E00);
inline constexpr Color quiet = rgb(0x9DB8BA);
/// Red that can be read on the dark backgrounds.
inline constexpr Color alert = rgb(0xFF7A85);
/// The tint of a card that cannot be played.
inline constexpr Color greyed = rgb(0x8C8C8C);
inline constexpr Color botAvatar = rgb(0x5F7A80);
inline constexpr Color avatars[] = {rgb(0x3F7CB4), rgb(0xB5651D), rgb(0x7A5CB0),
                                    rgb(0x2E9273), rgb(0xB5486B), rgb(0x2B8CA0)};

inline constexpr float touchSize = 72;
/// The lobby's bars; the table's top bar is lower, so what keeps clear of these keeps clear of it too.
inline constexpr float topBarHeight = 132;
inline constexpr float bottomBarHeight = 146;
/// What a tall phone's notch and home bar take, at the top and at the bottom.
inline constexpr float tallTopInset = 60;
inline constexpr float tallBottomInset = 30;
/// Between a dialog and the bars around it.
inline constexpr float dialogMargin = 14;
/// From the top of the lobby's content area to the bottom of the offer's strip, which stands there on its days.
inline constexpr float offerStripBottom = 114;
inline constexpr float dialogWidth = 660;
/// The width of what stands in a dialog.
inline constexpr float rowWidth = 580;
inline constexpr float rowHeight = 88;
inline constexpr Vec2 wideButton{520, 90};
inline constexpr Vec2 halfButton{280, 88};
inline constexpr Vec2 cardSize{190, 266};

inline constexpr BoxStyle barBox{.fill = bar.withAlpha(0.62f)};
inline constexpr BoxStyle dialogBox{.fill = dialog, .radius = 34, .border = gold.withAlpha(0.35f), .borderWidth = 2};
inline constexpr BoxStyle shadowBox{.fill = black.withAlpha(0.35f), .radius = 50, .blur = 24};
inline constexpr BoxStyle offerBox{.fill = wine, .radius = 24, .border = gold.withAlpha(0.45f), .borderWidth = 2};
/// A dark hollow that holds a value.
inline constexpr BoxStyle pillBox{.fill = bar.withAlpha(0.62f), .radius = fullyRound};
inline constexpr BoxStyle plateBox{.fill = bar.withAlpha(0.62f), .radius = 16};
/// As a plate looks on the felt, but solid, so that nothing drawn on the table shows through a seat.
inline constexpr BoxStyle seatPlateBox{.fill = rgb(0x0A2C2D), .radius = 16};
inline constexpr BoxStyle rowBox{.fill = white.withAlpha(0.055f), .radius = 18};
/// The player's own row, or the chosen one.
inline constexpr BoxStyle ownRowBox{.fill = gold.withAlpha(0.15f), .radius = 18};
inline constexpr BoxStyle goldBox{.fill = rgb(0xFFD666), .fillBottom = rgb(0xFFAE00), .radius = fullyRound};
/// What shows below a gold button and makes it stand out.
inline constexpr BoxStyle goldLipBox{.fill = rgb(0xA86A00), .radius = fullyRound};
inline constexpr BoxStyle redBox{.fill = rgb(0xE04556), .fillBottom = rgb(0xB82033), .radius = fullyRound};
inline constexpr BoxStyle glassBox{
    .fill = white.withAlpha(0.09f), .radius = fullyRound, .border = white.withAlpha(0.28f), .borderWidth = 2};
inline constexpr BoxStyle tileBox{
    .fill = white.withAlpha(0.13f), .radius = 18, .border = white.withAlpha(0.24f), .borderWidth = 2};
inline constexpr BoxStyle roundButtonBox{
    .fill = bar.withAlpha(0.62f), .radius = fullyRound, .border = white.withAlpha(0.2f), .borderWidth = 2};

inline constexpr TextStyle heroText{.size = 56, .weight = Weight::ExtraBold, .letterSpacing = 1.5f};
inline constexpr TextStyle titleText{.size = 34, .weight = Weight::ExtraBold, .color = gold, .letterSpacing = 1};
inline constexpr TextStyle valueText{.size = 28, .weight = Weight::Bold};
inline constexpr TextStyle nameText{.size = 26, .weight = Weight::Bold, .align = Align::Left};
inline constexpr TextStyle bodyText{.size = 28, .weight = Weight::Medium, .wrap = true, .lineHeight = 1.35f};
inline constexpr TextStyle captionText{.size = 22, .weight = Weight::SemiBold, .color = quiet, .letterSpacing = 0.5f};
inline constexpr TextStyle noteText{.size = 22, .color = quiet, .wrap = true, .lineHeight = 1.35f};

// Variations on a text style: `theme::left(theme::sized(theme::valueText, 34))`.

constexpr TextStyle sized(TextStyle style, float size) {
    style.size = size;
    return style;
}

constexpr TextStyle colored(TextStyle style, Color color) {
    style.color = color;
    return style;
}

constexpr TextStyle left(TextStyle style) {
    style.align = Align::Left;
    return style;
}

constexpr TextStyle right(TextStyle style) {
    style.align = Align::Right;
    return style;
}

constexpr TextStyle wrapped(TextStyle style) {
    style.wrap = true;
    return style;
}

/// For what a button or a picker says: it shrinks to stay on one line, down to the smallest type, and breaks only if
/// even that is too wide.
inline constexpr float oneLineFloor = smallestTextSize;

constexpr TextStyle onOneLine(TextStyle style) {
    style.wrap = true;
    style.oneLineDownTo = oneLineFloor;
    return style;
}

}  // namespace vantorra::theme
