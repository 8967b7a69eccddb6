/*
 * Prepares bitmaps for compositing with pixman: converts them to premultiplied pixels, and finds
 * areas that can be painted more cheaply, either one plain colour or fully opaque.
 */
#include "platform/desktop/PixmanImage.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include <pixman.h>

#include "platform/desktop/Bitmap.h"

namespace vantorra {
namespace {

constexpr std::uint8_t opaque = 255;
/// A plain middle smaller than this, in pixels, is painted with the rest.
constexpr int leastPlainArea = 64 * 64;

}  // namespace

void PixmanDeleter::operator()(pixman_image* image) const {
    pixman_image_unref(image);
}

PixmanImage premultiplied(const Bitmap& bitmap) {
    // Given no pixels and a stride of 0, pixman allocates the memory itself and picks the stride,
    // which is in bytes and may exceed the width.
    PixmanImage image(pixman_image_create_bits(PIXMAN_a8r8g8b8, bitmap.width, bitmap.height, nullptr, 0));
    if (!image) throw std::runtime_error("cannot make an image: out of memory");
    auto* row = reinterpret_cast<std::uint8_t*>(pixman_image_get_data(image.get()));
    const int stride = pixman_image_get_stride(image.get());
    for (int y = 0; y < bitmap.height; ++y, row += stride) {
        auto* out = reinterpret_cast<std::uint32_t*>(row);
        for (int x = 0; x < bitmap.width; ++x) {
            const auto [r, g, b, a] = bitmap.at(x, y);
            // Adding 127 rounds to nearest: 200 at alpha 128 gives 25727 / 255 = 100. No channel
            // can exceed alpha, as premultiplied pixels require.
            const auto times = [a](std::uint32_t channel) { return (channel * a + 127) / 255; };
            out[x] = std::uint32_t{a} << 24 | times(r) << 16 | times(g) << 8 | times(b);
        }
    }
    return image;
}

// Grows a cross of the centre pixel's colour outwards, takes the rectangle it spans, trims rows
// from top and bottom, then checks what is left.
std::optional<PlainPart> plainMiddleOf(const Bitmap& bitmap) {
    if (bitmap.width == 0 || bitmap.height == 0) return std::nullopt;
    const int middleX = bitmap.width / 2, middleY = bitmap.height / 2;
    const Color color = bitmap.at(middleX, middleY);
    const auto isPlain = [&](int x, int y) { return bitmap.at(x, y) == color; };
    // `right` and `bottom` are exclusive, so the search starts from a single pixel.
    int left = middleX, right = middleX + 1, top = middleY, bottom = middleY + 1;
    while (left > 0 && isPlain(left - 1, middleY)) --left;
    while (right < bitmap.width && isPlain(right, middleY)) ++right;
    while (top > 0 && isPlain(middleX, top - 1)) --top;
    while (bottom < bitmap.height && isPlain(middleX, bottom)) ++bottom;
    const auto isPlainRow = [&](int y) {
        return std::all_of(&bitmap.at(left, y), &bitmap.at(left, y) + (right - left),
                           [color](Color pixel) { return pixel == color; });
    };
    // A rounded box's corners reach into the rows at its top and bottom, which are left to be painted with the edges.
    while (top < middleY && !isPlainRow(top)) ++top;
    while (bottom > middleY + 1 && !isPlainRow(bottom - 1)) --bottom;
    // The least area is 4096 pixels: 64 by 64 passes, 100 by 40 does not.
    if ((right - left) * (bottom - top) < leastPlainArea) return std::nullopt;
    // The cross and the trimming leave inner rows unchecked, and one differing pixel there rules
    // out the whole part.
    for (int y = top; y < bottom; ++y)
        if (!isPlainRow(y)) return std::nullopt;
    return PlainPart{left, top, right - left, bottom - top};
}

// An inset that leaves no pixels counts as opaque: 4 by 4 with an inset of 2 checks nothing and
// returns true.
bool isOpaqueWithin(const Bitmap& bitmap, int inset) {
    for (int y = inset; y < bitmap.height - inset; ++y)
        for (int x = inset; x < bitmap.width - inset; ++x)
            if (bitmap.at(x, y).a != opaque) return false;
    return true;
}

}  // namespace vantorra
