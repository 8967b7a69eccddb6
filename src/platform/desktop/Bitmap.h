#pragma once

#include <cstddef>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Graphic.h"

struct SDL_Surface;

namespace vantorra {

/// Pixels in rows from the top, with straight alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Color color = noColor)
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, color) {}
    explicit Bitmap(SDL_Surface& surface);

    Color& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Color& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

/// `scale` is the pixels to one unit of the style's lengths.
Bitmap paintBox(const BoxStyle& style, int width, int height, float scale);

/// Keeps the corners of `source`, `corner` pixels each way, and stretches what lies between them.
Bitmap nineSlice(const Bitmap& source, int corner, int width, int height);

/// Adds a transparent border in the colours of the edge, which filtering then blends without a dark fringe.
Bitmap withBorder(const Bitmap& source, int border);

void maskToCircle(Bitmap& bitmap);
void maskToSector(Bitmap& bitmap, float share, bool isClockwise);

}  // namespace vantorra
