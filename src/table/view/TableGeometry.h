#pragma once

#include "platform/engine/Geometry.h"
#include "rules/Slot.h"

namespace vantorra {

/// Where things lie on the table, in world space. It is worked out once, from the shape of the screen.
struct TableGeometry {
    explicit TableGeometry(Vec2 canvasSize);

    Rect canvas;
    bool isTablet = false;
    /// The room that a tall phone's notch takes.
    float topInset = 0;
    float topBarHeight = 0;
    /// The middle of the playing area.
    Vec2 centre;
    /// The middle of the card at the top of the hand's arc.
    float anchorPanelY = 0;

    /// The middle of each seat's picture.
    PerSlot<Vec2> pictures;
    /// Where a seat's cards come from, and where its tricks go.
    PerSlot<Vec2> playersTweenStartPositions;
    /// Where a seat's card lies in a trick.
    PerSlot<Vec2> playersTweenFinishPositions;
    /// The tips of the balloons' tails.
    PerSlot<Vec2> IhaleKozBalloonPositions;
};

/// Where a card is seen, so that another image can carry on from there.
struct CardPose {
    Vec2 at;
    float rotation = 0;
    float scale = 1;
};

}  // namespace vantorra
