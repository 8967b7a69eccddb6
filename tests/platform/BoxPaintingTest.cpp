#include <gtest/gtest.h>

#include "platform/desktop/Bitmap.h"

namespace vantorra {
namespace {

Bitmap transposed(const Bitmap& bitmap) {
    Bitmap turned(bitmap.height, bitmap.width);
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x) turned.at(y, x) = bitmap.at(x, y);
    return turned;
}

// A box's rows are made from its columns' pattern and copied where they repeat; laid on its side, a box of one fill
// must show exactly what the same box painted on its side shows.
TEST(BoxPainting, ABoxOnItsSideIsTheSameBoxTurned) {
    const BoxStyle shadow{.fill = rgb(0x102030), .radius = 14, .blur = 9};
    const BoxStyle framed{.fill = rgb(0xF0E0D0), .radius = 6, .border = rgb(0x804020), .borderWidth = 2.5f};
    const BoxStyle pill{.fill = rgb(0x20A040).withAlpha(0.5f), .radius = fullyRound};
    for (const BoxStyle* style : {&shadow, &framed, &pill})
        for (const auto& [width, height] : {std::pair{9, 160}, {40, 41}, {57, 300}, {3, 4}}) {
            const Bitmap upright = paintBox(*style, width, height, 1.5f);
            EXPECT_EQ(transposed(paintBox(*style, height, width, 1.5f)).pixels, upright.pixels)
                << width << "x" << height << " with radius " << style->radius;
        }
}

}  // namespace
}  // namespace vantorra
