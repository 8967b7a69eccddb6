#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "platform/desktop/TurnedImage.h"

namespace vantorra {
namespace {

constexpr int side = 40;
constexpr std::uint32_t background = 0xFF204060;

/// A square of opaque, translucent and transparent stripes inside a transparent border, as the painter's art is.
std::vector<std::uint32_t> stripes(int size) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size * size), 0);
    for (int y = 2; y < size - 2; ++y)
        for (int x = 2; x < size - 2; ++x)
            pixels[static_cast<std::size_t>(y * size + x)] = x % 3 == 0 ? 0xFFC08040 : x % 3 == 1 ? 0x80402010 : 0;
    return pixels;
}

/// From the screen onto an image of `size` turned by `degrees` about the middle of the screen.
void turnedBy(double degrees, int size, AffineMap& map) {
    const double radians = degrees * std::numbers::pi / 180, cos = std::cos(radians), sin = std::sin(radians);
    const double middle = side / 2.0, centre = size / 2.0;
    map[0][0] = cos, map[0][1] = sin, map[0][2] = centre - cos * middle - sin * middle;
    map[1][0] = -sin, map[1][1] = cos, map[1][2] = centre + sin * middle - cos * middle;
}

std::vector<std::uint32_t> painted(const PixelRows& source, const AffineMap& map, std::uint8_t alpha, int left,
                                   int right) {
    std::vector<std::uint32_t> screen(side * side, background);
    drawTurned(source, map, alpha, {{screen.data(), side, side, side}, 0, 0, left, 0, right, side});
    return screen;
}

// Pixels are painted two at a time: a span of either length, cut anywhere, must give the same pixels as the whole.
TEST(TurnedImage, APixelIsTheSameWhereverItsSpanIsCut) {
    for (const int size : {30, 31}) {
        std::vector<std::uint32_t> image = stripes(size);
        const PixelRows source{image.data(), size, size, size};
        for (const double degrees : {0.0, 17.0, 90.0, 211.5})
            for (const std::uint8_t alpha : {std::uint8_t{255}, std::uint8_t{100}}) {
                AffineMap map{};
                turnedBy(degrees, size, map);
                const auto whole = painted(source, map, alpha, 0, side);
                std::vector<std::uint32_t> pieces(side * side, background);
                for (int left = 0, width = 1; left < side; left += width, width = width % 4 + 1)
                    drawTurned(source, map, alpha,
                               {{pieces.data(), side, side, side}, 0, 0, left, 0, std::min(left + width, side), side});
                EXPECT_EQ(pieces, whole) << size << " px at " << degrees << " degrees, faded to " << +alpha;
            }
    }
}

// Straight and unscaled, every sample falls on a pixel: opaque ones replace the target, transparent ones leave it, and
// a translucent one is laid over it.
TEST(TurnedImage, UprightPixelsAreCopiedBlendedOrLeft) {
    std::vector<std::uint32_t> image = stripes(side);
    const PixelRows source{image.data(), side, side, side};
    const AffineMap map{{1, 0, 0}, {0, 1, 0}};
    const auto screen = painted(source, map, 255, 0, side);
    const int row = side / 2 * side;
    EXPECT_EQ(screen[row + 0], background);  // the border
    EXPECT_EQ(screen[row + 3], 0xFFC08040u);
    EXPECT_EQ(screen[row + 4], 0xFF504040u);  // 0x80402010 over 0xFF204060
    EXPECT_EQ(screen[row + 5], background);
}

// The plain loop stands in where SSE2 is absent; it must paint every pixel as the wide one does, faded or not, whole
// pixels or fractions, over opaque, translucent and transparent ones.
TEST(TurnedImage, ThePlainLoopPaintsAsTheWideOne) {
    for (const int size : {30, 31}) {
        std::vector<std::uint32_t> image = stripes(size);
        const PixelRows source{image.data(), size, size, size};
        for (const double degrees : {0.0, 17.0, 90.0, 211.5})
            for (const std::uint8_t alpha : {std::uint8_t{255}, std::uint8_t{100}, std::uint8_t{1}}) {
                AffineMap map{};
                turnedBy(degrees, size, map);
                map[0][2] += 0.3, map[1][2] -= 0.7;
                std::vector<std::uint32_t> screen = stripes(side);
                std::vector<std::uint32_t> plain = screen;
                drawTurned(source, map, alpha, {{screen.data(), side, side, side}, 0, 0, 0, 0, side, side});
                drawTurnedPlainly(source, map, alpha, {{plain.data(), side, side, side}, 0, 0, 0, 0, side, side});
                EXPECT_EQ(plain, screen) << size << " px at " << degrees << " degrees, faded to " << +alpha;
            }
    }
}

// A box that runs past the target's pixels on every side paints only what the target holds, as the same box cut to
// it does, and nothing around it: a target lies in a larger screen here, at an offset from its origin.
TEST(TurnedImage, ABoxPastTheTargetPaintsOnlyItsPixels) {
    constexpr int room = 3 * side, offset = side;
    constexpr std::uint32_t guard = 0x12345678;
    std::vector<std::uint32_t> image = stripes(side);
    const PixelRows source{image.data(), side, side, side};
    AffineMap map{};
    turnedBy(17, side, map);
    // The source a little left of and above the target, which it reaches past.
    map[0][2] += 8, map[1][2] += 8;
    const auto paint = [&](auto draw, int left, int top, int right, int bottom) {
        std::vector<std::uint32_t> screen(room * room, guard);
        for (int y = offset; y < offset + side; ++y) std::fill_n(screen.begin() + y * room + offset, side, background);
        // The target's first pixel lies at (4, 6) of the screen.
        draw(source, map, 255,
             {{screen.data() + offset * room + offset, side, side, room}, 4, 6, left, top, right, bottom});
        return screen;
    };
    for (const auto draw : {&drawTurned, &drawTurnedPlainly}) {
        const auto cut = paint(draw, 4, 6, 4 + side, 6 + side);
        EXPECT_EQ(paint(draw, -500, -500, 500, 500), cut);
        EXPECT_EQ(paint(draw, -30, 20, 20, 90), paint(draw, 4, 20, 20, 6 + side));
        EXPECT_EQ(std::ranges::count(cut, guard), room * room - side * side);
        EXPECT_NE(std::ranges::count(cut, background), side * side);
    }
}

}  // namespace
}  // namespace vantorra
