/*
 * Places an item's texture on the screen: which of its pixels are taken, the box they fill, and
 * the turn and flip of that box. An upright item gets whole pixels and no turn; for the rest, the
 * transform's axes give the angle and the flip.
 */
#include "platform/desktop/Placement.h"

#include <cmath>
#include <numbers>

#include "platform/desktop/TextureCache.h"

namespace vantorra {
namespace {

/// How much the texture must be scaled along one axis; not at all, and so unblurred, within a pixel of its own size.
float stretchOf(Vec2 axis, float units, int texturePixels) {
    const float pixels = std::hypot(axis.x, axis.y) * units;
    const auto own = static_cast<float>(texturePixels);
    // A texture 100 wide shown at 100.6 pixels keeps scale 1; shown at 150 it gets 1.5.
    return std::abs(pixels - own) < 1 ? 1 : pixels / own;
}

Vec2 stretchOf(const DrawState& state, const Texture& texture) {
    return {stretchOf(state.transform.xAxis, state.size.x, texture.size.width),
            stretchOf(state.transform.yAxis, state.size.y, texture.size.height)};
}

// Rounds the edges and takes the size from them, so that two parts which share an edge neither gap
// nor overlap.
SDL_Rect nearestPixels(float left, float top, float right, float bottom) {
    const auto nearest = [](float value) { return static_cast<int>(std::lround(value)); };
    return {nearest(left), nearest(top), nearest(right) - nearest(left), nearest(bottom) - nearest(top)};
}

}  // namespace

bool isUpright(const Transform& transform) {
    constexpr float negligible = 1e-4f;
    return std::abs(transform.xAxis.y) < negligible && transform.xAxis.x > 0 && transform.yAxis.y > 0;
}

Placement placementOf(const DrawItem& item, const Texture& texture, bool isMasked) {
    const Transform& transform = item.state.transform;
    Placement placement{.isUpright = isUpright(transform)};
    // An upright image leaves out the transparent border, so that its edges stay crisp when it is stretched.
    const float inset = placement.isUpright ? Rasteriser::border : 0;
    // For an image 100 wide this is 100 when upright and 104 when turned, as the border of 2 on
    // either side then comes along.
    const Vec2 whole = texture.imageSize + Vec2{1, 1} * (2 * (Rasteriser::border - inset));
    // Only the width is cut: 100 at a fill of 0.25 shows 25.
    const Vec2 shown{std::round(whole.x * (isMasked ? 1 : item.fillAmount)), whole.y};
    placement.source = nearestPixels(inset, inset, inset + shown.x, inset + shown.y);
    const Vec2 stretch = stretchOf(item.state, texture);
    // Half of the whole, not of the part shown, so that a partly filled item keeps its left edge
    // and turns about the same point.
    const Vec2 pivot = whole * stretch / 2;
    const Vec2 corner = transform.origin - pivot;
    placement.target = {corner.x, corner.y, shown.x * stretch.x, shown.y * stretch.y};
    if (placement.isUpright) {
        SDL_FRect& target = placement.target;
        // Adding a half and flooring sends halves upwards below zero too: -2.5 becomes -2, where
        // std::round gives -3.
        target = {std::floor(target.x + 0.5f), std::floor(target.y + 0.5f), std::round(target.w), std::round(target.h)};
    } else {
        placement.centre = {pivot.x, pivot.y};
        placement.degrees = std::atan2(transform.xAxis.y, transform.xAxis.x) * 180 / std::numbers::pi;
        // The angle follows the x axis, so a mirrored transform shows up as a reversed y axis.
        placement.isFlipped = transform.determinant() < 0;
    }
    return placement;
}

}  // namespace vantorra
