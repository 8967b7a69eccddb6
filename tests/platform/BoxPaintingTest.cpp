#include <gtest/gtest.h>

#include "platform/desktop/Bitmap.h"
#include "platform/desktop/PixmanImage.h"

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

// The compositor fills a box's plain middle in place of blending it; rounded corners, a border or a soft edge must not
// hide that middle, and no pixel of another colour may fall inside it.
TEST(BoxPainting, TheMiddleOfARoundedBoxIsFoundPlain) {
    const BoxStyle shadow{.fill = rgb(0x000000, 0.35f), .radius = 50, .blur = 24};
    const BoxStyle framed{.fill = rgb(0x12303A), .radius = 34, .border = rgb(0xFFBD23, 0.35f), .borderWidth = 2};
    const BoxStyle pill{.fill = rgb(0x20A040).withAlpha(0.5f), .radius = fullyRound};
    for (const BoxStyle* style : {&shadow, &framed, &pill}) {
        const Bitmap box = paintBox(*style, 300, 440, 1);
        const auto plain = plainMiddleOf(box);
        ASSERT_TRUE(plain) << "radius " << style->radius;
        // Within the reach of the rounding, the edge and the softening, the rows of a box of one fill are alike.
        const float reach = std::max(style->radius == fullyRound ? 150 : style->radius, style->blur) + 2;
        EXPECT_GE(plain->height, 440 - 2 * reach) << "radius " << style->radius;
        EXPECT_GE(plain->width, 300 - 2 * (style->blur + style->borderWidth + 2)) << "radius " << style->radius;
        const Color middle = box.at(150, 220);
        for (int y = plain->y; y < plain->y + plain->height; ++y)
            for (int x = plain->x; x < plain->x + plain->width; ++x) ASSERT_EQ(box.at(x, y), middle) << x << "," << y;
    }

    Bitmap spotted = paintBox({.fill = rgb(0x12303A)}, 200, 200, 1);
    spotted.at(40, 160) = rgb(0xFFFFFF);
    EXPECT_FALSE(plainMiddleOf(spotted)) << "a middle with a spot off its cross is not plain";
}

}  // namespace
}  // namespace vantorra
