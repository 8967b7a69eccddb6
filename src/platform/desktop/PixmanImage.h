#pragma once

#include <memory>
#include <optional>

union pixman_image;

namespace vantorra {

struct Bitmap;

struct PixmanDeleter {
    void operator()(pixman_image* image) const;
};

/// An image of the compositor's: its own pixels, or a view of another's.
using PixmanImage = std::unique_ptr<pixman_image, PixmanDeleter>;

/// The bitmap's pixels multiplied by their alpha, as the compositor blends them.
PixmanImage premultiplied(const Bitmap& bitmap);

/// A rectangle of a bitmap whose pixels are all of one colour, which is painted as a fill.
struct PlainPart {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// The one-coloured rectangle about the bitmap's middle, as for the inside of a box, if it is large enough to be
/// worth painting apart.
std::optional<PlainPart> plainMiddleOf(const Bitmap& bitmap);

/// Whether every pixel of the bitmap is opaque, the `inset` outermost rows and columns aside.
bool isOpaqueWithin(const Bitmap& bitmap, int inset);

}  // namespace vantorra
