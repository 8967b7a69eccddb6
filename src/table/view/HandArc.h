#pragma once

#include <vector>

#include "table/view/TableGeometry.h"

namespace vantorra {

/// The upper half of an ellipse as wide as the screen, in about 90 points, along which rows of cards are laid.
class HandArc {
public:
    /// The arc is highest, at `show_startY`, in the middle of the screen.
    HandArc(int screenWidth, float show_startY);

    int curve_size() const { return static_cast<int>(curve_points.size()); }
    /// A point of the arc, turned to follow it. An `order` off either end gives a point at that end.
    CardPose GetCardPosition(int order) const;
    /// Card `index` of a row of `count` that is centred on the arc, `spacing` points apart.
    CardPose inRow(int index, int count, int spacing) const;
    /// `spacing`, or the widest one below it at which the outer cards of a row of `count`, each of `cardSize`, still
    /// lie within the screen.
    int spacingWithin(int count, int spacing, Vec2 cardSize) const;

private:
    std::vector<Vec2> curve_points;
    float halfWidth_ = 0;
};

/// How many arc points lie between the cards of a row of `count`, in a hand that was dealt `handSize` cards.
int distanceBetweenCards(int count, int handSize);

}  // namespace vantorra
