/*
 * Draws and reshapes pictures pixel by pixel on the processor. Shapes are described by how deep a
 * pixel's centre lies inside an edge, and coverage turns that depth into an alpha share, which
 * smooths the edges of boxes, circles and sectors alike. The painting and resizing functions
 * return new bitmaps, while the two masks change the one they are given and can only lower its
 * alpha.
 */
#include "platform/desktop/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/desktop/Sdl.h"

namespace vantorra {
namespace {

/// How much of a pixel is covered whose centre lies `depth` pixels inside an edge.
float coverage(float depth) {
    // An edge through the pixel's centre, depth 0, covers half of it; half a pixel further in
    // covers it all, half a pixel out none.
    return std::clamp(depth + 0.5f, 0.0f, 1.0f);
}

Color faded(Color color, float share) {
    return color.withAlpha(color.alpha() * share);
}

// Alpha is straight, so the colours are weighted by the top's share of the joint alpha. Half over
// half gives 0.5 + 0.5 * 0.5 = 0.75, with the top weighing 0.5 / 0.75, two thirds. A joint alpha
// of 0 would divide by zero.
Color over(Color top, Color bottom) {
    const float alpha = top.alpha() + bottom.alpha() * (1 - top.alpha());
    return alpha == 0 ? bottom : mix(bottom, top, top.alpha() / alpha).withAlpha(alpha);
}

// Measured at pixel centres, so opposite pixels get exactly opposite values: in a width of 4, x
// runs -1.5, -0.5, 0.5, 1.5.
Vec2 fromCentre(const Bitmap& bitmap, int x, int y) {
    return Vec2{static_cast<float>(2 * x + 1 - bitmap.width), static_cast<float>(2 * y + 1 - bitmap.height)} / 2;
}

/// How far `point` lies inside a rounded box around the origin.
float depthInBox(Vec2 point, Vec2 half, float radius) {
    // Measures from the centre of the corner's arc. Only where both parts are positive does the
    // arc decide; elsewhere the nearer straight side does. With half 10 by 10 and radius 4, (9, 0)
    // lies 1 inside and (9, 9) about 0.24 outside.
    const Vec2 beyond = Vec2{std::abs(point.x), std::abs(point.y)} - half + Vec2{radius, radius};
    return radius - (beyond.x > 0 && beyond.y > 0 ? std::hypot(beyond.x, beyond.y) : std::max(beyond.x, beyond.y));
}

int slicedIndex(int index, int length, int sourceLength, int corner) {
    // Keeps the two corners from overlapping in the target and leaves at least one source pixel
    // between them to stretch. With length 10, source 6 and corner 2, index 1 takes 1, index 5
    // takes 3 and index 9 takes 5. If the corners fill the whole length, the division below is
    // never reached.
    corner = std::min({corner, length / 2, (sourceLength - 1) / 2});
    if (index < corner) return index;
    if (index >= length - corner) return sourceLength - (length - index);
    return corner + (index - corner) * (sourceLength - 2 * corner) / (length - 2 * corner);
}

}  // namespace

Bitmap::Bitmap(SDL_Surface& surface) : Bitmap(surface.w, surface.h) {
    // The delegated constructor has already sized the pixels, so SDL writes straight into them.
    // This relies on Color being four bytes in the order red, green, blue, alpha.
    if (SDL_ConvertPixels(width, height, surface.format->format, surface.pixels, surface.pitch, SDL_PIXELFORMAT_RGBA32,
                          pixels.data(), width * static_cast<int>(sizeof(Color))) != 0)
        throwSdlError("convert pixels");
}

Bitmap paintBox(const BoxStyle& style, int width, int height, float scale) {
    Bitmap bitmap(width, height);
    const Vec2 half = Vec2{static_cast<float>(width), static_cast<float>(height)} / 2;
    const float radius = std::min({style.radius * scale, half.x, half.y});
    // A hairline stays a whole pixel wide in a small window.
    const float border = style.borderWidth > 0 ? std::max(style.borderWidth * scale, 1.0f) : 0;
    const float blur = style.blur * scale;
    // Further in than this, a row no longer changes; and its right half mirrors its left.
    const int reach = static_cast<int>(std::max({radius, border, blur})) + 2;
    // Rounded up so that an odd width paints its middle column too: a width of 5 needs 3 columns,
    // not 2.
    const int edge = std::min(reach, (width + 1) / 2);
    // Without a gradient, the bottom half mirrors the top, and the rows further in than `reach` from both are alike.
    const bool isEven = style.fillBottom.value_or(style.fill) == style.fill;
    const auto copyRow = [&bitmap, width](int from, int to) {
        std::copy_n(&bitmap.at(0, from), width, &bitmap.at(0, to));
    };

    for (int y = 0; y < height; ++y) {
        // The mirror row lies above and is already painted. In a height of 9, row 4 is its own
        // mirror and is painted below.
        if (isEven && height - 1 - y < y) {
            copyRow(height - 1 - y, y);
            continue;
        }
        if (isEven && y > reach && y < height - reach) {
            copyRow(y - 1, y);
            continue;
        }
        const Color fill = mix(style.fill, style.fillBottom.value_or(style.fill), (y + 0.5f) / (2 * half.y));
        Color color;
        for (int x = 0; x < edge; ++x) {
            const float depth = depthInBox(fromCentre(bitmap, x, y), half, radius);
            // The blur fades inwards from the edge, and the cubic two lines down eases both ends:
            // a quarter of the way in gives about 0.16, halfway gives 0.5.
            const float soft = blur > 0 ? std::clamp(depth / blur, 0.0f, 1.0f) : 1;
            // The border goes over the fill, so a translucent one lets the fill show through.
            color = border > 0 ? over(faded(style.border, coverage(border - depth)), fill) : fill;
            color = faded(color, coverage(depth) * soft * soft * (3 - 2 * soft));
            bitmap.at(x, y) = bitmap.at(width - 1 - x, y) = color;
        }
        // Repeats the last colour of the left part across the middle. The count is held at 0
        // because an odd, narrow width would make it -1.
        std::fill_n(&bitmap.at(0, y) + edge, std::max(width - 2 * edge, 0), color);
    }
    return bitmap;
}

Bitmap nineSlice(const Bitmap& source, int corner, int width, int height) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        const int row = slicedIndex(y, height, source.height, corner);
        for (int x = 0; x < width; ++x) bitmap.at(x, y) = source.at(slicedIndex(x, width, source.width, corner), row);
    }
    return bitmap;
}

Bitmap withBorder(const Bitmap& source, int border) {
    Bitmap bitmap(source.width + 2 * border, source.height + 2 * border);
    for (int y = 0; y < bitmap.height; ++y) {
        const int row = std::clamp(y - border, 0, source.height - 1);
        Color* out = &bitmap.at(0, y);
        out = std::fill_n(out, border, source.at(0, row).withAlpha(0));
        out = std::copy_n(&source.at(0, row), source.width, out);
        std::fill_n(out, border, source.at(source.width - 1, row).withAlpha(0));
        // Rows above and below the source were copied with their alpha, so it is cleared here; the
        // colours stay.
        if (row == y - border) continue;
        for (int x = 0; x < bitmap.width; ++x) bitmap.at(x, y).a = 0;
    }
    return bitmap;
}

void maskToCircle(Bitmap& bitmap) {
    // The circle is centred and touches the shorter sides: 100 by 60 gives a radius of 30.
    const float radius = static_cast<float>(std::min(bitmap.width, bitmap.height)) / 2;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const Vec2 point = fromCentre(bitmap, x, y);
            bitmap.at(x, y) = faded(bitmap.at(x, y), coverage(radius - std::hypot(point.x, point.y)));
        }
    }
}

void maskToSector(Bitmap& bitmap, float share, bool isClockwise) {
    constexpr float turn = 2 * std::numbers::pi_v<float>;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            Color& pixel = bitmap.at(x, y);
            if (pixel.a == 0) continue;
            const Vec2 point = fromCentre(bitmap, x, y);
            // The angle is 0 at the top and grows in the chosen direction, up to a full turn. A
            // share of 0.25, clockwise, keeps the top right quarter.
            const float angle = std::atan2(isClockwise ? -point.x : point.x, point.y) + turn / 2;
            // Angle times distance is an arc length in pixels, so the moving edge is equally soft
            // near the centre and at the rim.
            pixel = faded(pixel, coverage((share * turn - angle) * std::hypot(point.x, point.y)));
        }
    }
}

}  // namespace vantorra
