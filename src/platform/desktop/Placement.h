#pragma once

#include "platform/desktop/Sdl.h"

namespace vantorra {

struct DrawItem;
struct Texture;
struct Transform;

/// Where a texture lands on the screen: a part of it, stretched into a box, then turned about a point of the box.
/// Both painters place a texture by it, so that they put every pixel in the same place.
struct Placement {
    SDL_Rect source{};    ///< In the texture's pixels, its border included.
    SDL_FRect target{};   ///< In whole pixels when the texture is upright.
    SDL_FPoint centre{};  ///< Of the turn, from the target's corner.
    double degrees = 0;   ///< Clockwise.
    bool isUpright = true;
    bool isFlipped = false;  ///< Upside down before the turn.
};

/// Turned by no more than rounding, and not mirrored.
bool isUpright(const Transform& transform);

/// `isMasked` for a texture whose pixels have been cut to the item's fill already.
Placement placementOf(const DrawItem& item, const Texture& texture, bool isMasked);

}  // namespace vantorra
