#include "table/view/TableGeometry.h"

namespace vantorra {
namespace {

constexpr float kTallRatio = 0.5f;
constexpr float kTabletRatio = 0.7f;

constexpr float kBarHeight = 100;
constexpr float kNotchHeight = 64;
/// Keeps the hand clear of a tall phone's rounded corners.
constexpr float kTallBottomInset = 20;
constexpr float kTabletSideInset = 60;

constexpr float kTopPictureBelowBar = 79;
constexpr float kSidePictureFromEdge = 85;
constexpr float kSidePictureAboveCentre = 66;
constexpr Vec2 kOwnPictureFromBottom{-125, -493};
constexpr float kHandBelowOwnPicture = 207;
/// The top seat is higher than the own one, so the middle of what is left lies lower.
constexpr float kCentreBelowMiddle = 35;
constexpr float kOffScreen = 160;

/// A pinwheel, so that no card covers the top-left index of another, in whatever order they are played.
constexpr PerSlot<Vec2> kCardsFromCentre{{Vec2{42, 126}, {120, -14}, {-36, -106}, {-120, 30}}};
/// Far enough in for the bid panel to hide a balloon whole.
constexpr PerSlot<Vec2> kBalloonsFromPicture{{Vec2{125, -66}, {-92, 0}, {0, 164}, {92, 0}}};

}  // namespace

TableGeometry::TableGeometry(Vec2 canvasSize) : canvas(Rect::around({}, canvasSize)) {
    const float ratio = canvasSize.x / canvasSize.y;
    const bool isTall = ratio <= kTallRatio;
    isTablet = ratio >= kTabletRatio;
    topInset = isTall ? kNotchHeight : 0;
    topBarHeight = topInset + kBarHeight;

    const Vec2 top{0, canvas.top + topBarHeight + kTopPictureBelowBar};
    const Vec2 own = Vec2{0, canvas.bottom - (isTall ? kTallBottomInset : 0)} + kOwnPictureFromBottom;
    centre = {0, (top.y + own.y) / 2 + kCentreBelowMiddle};
    anchorPanelY = own.y + kHandBelowOwnPicture;

    const float sideX = canvas.right - kSidePictureFromEdge - (isTablet ? kTabletSideInset : 0);
    const float sideY = centre.y - kSidePictureAboveCentre;
    pictures = {{own, {sideX, sideY}, top, {-sideX, sideY}}};

    playersTweenStartPositions = pictures;
    playersTweenStartPositions[Slot::Bottom] = {0, canvas.bottom + kOffScreen};
    for (const Slot slot : kSlots) {
        playersTweenFinishPositions[slot] = centre + kCardsFromCentre[slot];
        IhaleKozBalloonPositions[slot] = pictures[slot] + kBalloonsFromPicture[slot];
    }
}

}  // namespace vantorra
