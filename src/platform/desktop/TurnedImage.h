#pragma once

#include <cstdint>

namespace vantorra {

/// 32-bit pixels in rows, alpha in the top byte, premultiplied.
struct PixelRows {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;  ///< Pixels from the start of one row to the next.
};

/// From a point of the screen to a point of the source, in pixels: x' = m[0][0] x + m[0][1] y + m[0][2], and so on.
using AffineMap = double[2][3];

/// Where on the screen to paint: into `pixels`, whose first lies at `origin`, within [left, right) x [top, bottom) of
/// the screen.
struct TurnedTarget {
    PixelRows pixels;
    int originX = 0;
    int originY = 0;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

/// Paints `source` over the target as `toSource` maps the screen onto it, sampled bilinearly at pixel centres and
/// faded by `alpha`. Only the pixels that the source reaches are visited, and a transparent one leaves its pixel as it
/// was. Outside its pixels the source is transparent. A pixel of the screen comes out the same whatever part of the
/// screen is painted and wherever the target lies. What of the box lies outside the target's pixels is left alone.
/// Two pixels at a time where the processor has SSE2, unless the build defines VANTORRA_PLAIN_PIXELS.
void drawTurned(const PixelRows& source, const AffineMap& toSource, std::uint8_t alpha, const TurnedTarget& target);
/// The same a pixel at a time, in plain code, pixel for pixel as `drawTurned` paints it.
void drawTurnedPlainly(const PixelRows& source, const AffineMap& toSource, std::uint8_t alpha,
                       const TurnedTarget& target);

}  // namespace vantorra
