#include "table/view/TableGeometry.h"

namespace vantorra {
namespace {

constexpr float tallRatio = 0.5f;
constexpr float tabletRatio = 0.7f;

constexpr float barHeight = 100;
constexpr float notchHeight = 64;
/// Keeps the hand clear of a tall phone's rounded corners.
constexpr float tallBottomInset = 20;
constexpr float tabletSideInset = 60;

constexpr float topPictureBelowBar = 79;
constexpr float sidePictureFromEdge = 85;
constexpr float sidePictureAboveCentre = 66;
constexpr Vec2 ownPictureFromBottom{-125, -493};
constexpr float handBelowOwnPicture = 207;
/// The top seat is higher than the own one, so the middle of what is left lies lower.
constexpr float centreBelowMiddle = 35;
constexpr float offScreen = 160;

/// A pinwheel, so that no card covers the top-left index of another, in whatever order they are played.
constexpr PerSlot<Vec2> cardsFromCentre{{Vec2{42, 126}, {120, -14}, {-36, -106}, {-120, 30}}};
/// Far enough in for the bid panel to hide a balloon whole.
constexpr PerSlot<Vec2> balloonsFromPicture{{Vec2{125, -66}, {-92, 0}, {0, 164}, {92, 0}}};

}  // namespace

TableGeometry::TableGeometry(Vec2 canvasSize) : canvas(Rect::around({}, canvasSize)) {
    const float ratio = canvasSize.x / canvasSize.y;
    const bool isTall = ratio <= tallRatio;
    isTablet = ratio >= tabletRatio;
    topInset = isTall ? notchHeight : 0;
    topBarHeight = topInset + barHeight;

    const Vec2 top{0, canvas.top + topBarHeight + topPictureBelowBar};
    const Vec2 own = Vec2{0, canvas.bottom - (isTall ? tallBottomInset : 0)} + ownPictureFromBottom;
    centre = {0, (top.y + own.y) / 2 + centreBelowMiddle};
    anchorPanelY = own.y + handBelowOwnPicture;

    const float sideX = canvas.right - sidePictureFromEdge - (isTablet ? tabletSideInset : 0);
    const float sideY = centre.y - sidePictureAboveCentre;
    pictures = {{own, {sideX, sideY}, top, {-sideX, sideY}}};

    playersTweenStartPositions = pictures;
    playersTweenStartPositions[Slot::Bottom] = {0, canvas.bottom + offScreen};
    for (const Slot slot : slots) {
        playersTweenFinishPositions[slot] = centre + cardsFromCentre[slot];
        IhaleKozBalloonPositions[slot] = pictures[slot] + balloonsFromPicture[slot];
    }
}

}  // namespace vantorra
