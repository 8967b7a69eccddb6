#include <algorithm>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "platform/desktop/Bitmap.h"
#include "platform/desktop/Fonts.h"
#include "platform/desktop/OffscreenRenderer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Text.h"
#include "support/TempFolder.h"

namespace vantorra {
namespace {

constexpr Color black = rgb(0x000000);
constexpr Color red = rgb(0xFF0000);
constexpr Color blue = rgb(0x0000FF);

class Renderer : public testing::Test {
protected:
    Renderer() {
        std::filesystem::create_directory(data / "assets");
        std::ofstream(data / "assets/frame.svg") << R"(<svg viewBox="0 0 30 30">
            <rect width="30" height="30" fill="#f00"/><rect x="10" y="10" width="10" height="10" fill="#00f"/></svg>)";
    }

    /// Whether the pixel at a point of the world has that colour, give or take rounding.
    testing::AssertionResult shows(Vec2 point, Color expected) {
        const Vec2 pixel = point * engine.pixelsPerUnit() + engine.screenSize() / 2;
        const Color seen = renderer.render(engine).at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
        if (std::abs(seen.r - expected.r) + std::abs(seen.g - expected.g) + std::abs(seen.b - expected.b) < 12)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << +seen.r << ' ' << +seen.g << ' ' << +seen.b;
    }

    TempFolder data;
    Fonts fonts;
    OffscreenRenderer renderer{data.path(), fonts};
    Engine engine{referenceSize / 2, fonts};
    Node& root = engine.root();
};

TEST_F(Renderer, ImagesAreStretchedFittedSlicedAndMasked) {
    struct Case {
        ImageStyle style;
        Vec2 point;
        Color color;
    };
    for (const auto& [style, point, color] : std::initializer_list<Case>{
             {{}, {90, 0}, blue},
             {{}, {110, 0}, red},
             {{.fit = ImageFit::Contain}, {60, 0}, red},
             {{.fit = ImageFit::Contain}, {160, 0}, black},
             {{.fit = ImageFit::Cover}, {0, 90}, blue},
             {{.slice = 10}, {285, 135}, blue},
             {{.slice = 10}, {295, 0}, red},
             {{.isRound = true}, {140, 0}, red},
             {{.isRound = true}, {140, 140}, black},
         }) {
        root.destroyChildren();
        root.add<Image>("Image", {.size = {600, 300}}, "frame", style);
        EXPECT_TRUE(shows(point, color)) << point.x << ',' << point.y;
    }
}

TEST_F(Renderer, FillsCutFromTheLeftOrFromTwelveOClock) {
    auto& box = root.add<Box>("Box", {.size = {200, 200}}, BoxStyle{.fill = red});
    box.setFillAmount(0.25f);
    EXPECT_TRUE(shows({-60, 50}, red));
    EXPECT_TRUE(shows({-40, 50}, black));
    for (const auto& [mode, x] : {std::pair{FillMode::Clockwise, 50.0f}, {FillMode::CounterClockwise, -50.0f}}) {
        box.setFillMode(mode);
        EXPECT_TRUE(shows({x, -50}, red));
        EXPECT_TRUE(shows({-x, -50}, black));
        EXPECT_TRUE(shows({x, 50}, black));
    }
}

TEST_F(Renderer, ADownloadedPictureIsShownOnlyIfItIsOne) {
    auto& backdrop = root.add<Box>("Backdrop", fillParent(), BoxStyle{.fill = rgb(0x00FF00)});
    renderer.savePng(engine, data / "green.png");
    backdrop.destroy();
    std::ifstream file(data / "green.png", std::ios::binary);
    const std::string png{std::istreambuf_iterator<char>(file), {}};

    auto& avatar = root.add<Image>("Avatar", {.size = {90, 90}}, "frame");
    avatar.setPicture(png);
    EXPECT_TRUE(shows({}, rgb(0x00FF00)));
    for (const std::string& bytes : {std::string(), png.substr(0, 60), std::string("\xFF\xD8\xFF\xE0"),
                                     std::string(R"(<svg width="9" height="9"><rect width="9" height="9"/></svg>)")}) {
        avatar.setPicture(bytes);
        EXPECT_TRUE(shows({}, blue));
    }
}

TEST_F(Renderer, RepaintingWhatChangedGivesTheSamePixelsAsPaintingAll) {
    auto& card = root.add<Image>("Card", {.size = {190, 266}}, "frame");
    auto& text = root.add<Text>("Text", {.at = {0, 100}}, "İĞÜ jy", TextStyle{.size = 90, .weight = Weight::Black});
    auto& veil = root.add<Box>("Veil", {{80, 80}, {200, 200}}, BoxStyle{.fill = blue.withAlpha(0.5f), .radius = 30});
    const std::function<void()> changes[] = {
        [&] { card.setRotation(17); },         [&] { text.setText("1"); },   [&] { veil.setScale(0.3f); },
        [&] { card.bringToFront(); },          [&] { card.setAlpha(0.4f); }, [&] { text.setPosition({-200.5f, 3}); },
        [&] { veil.setStyle({.fill = red}); }, [&] { card.destroy(); }};
    renderer.render(engine);
    for (const auto& change : changes) {
        change();
        EXPECT_TRUE(renderer.render(engine).pixels == OffscreenRenderer(data.path(), fonts).render(engine).pixels)
            << &change - changes;
    }
}

TEST_F(Renderer, TextIsDrawnAsWideAsItIsMeasured) {
    for (const Font font : {Font{21.5f}, Font{64, Weight::Black}, Font{30, Weight::Bold, 12}}) {
        const std::string line = "HAVA İyi, 10.000 H";
        const Bitmap bitmap = fonts.render(line, font);
        int left = bitmap.width, right = 0;
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                if (bitmap.at(x, y).a == 0) continue;
                left = std::min(left, x);
                right = std::max(right, x + 1);
            }
        }
        EXPECT_NEAR(right - left, fonts.width(line, font), font.size / 4);
        EXPECT_NEAR(left, bitmap.width - right, 2);
        EXPECT_NEAR(ApproximateTextMetrics().width(line, font) / fonts.width(line, font), 1, 0.1);
    }
}

TEST_F(Renderer, AMissingAssetIsAnErrorThatSpoilsNoLaterFrame) {
    auto& image = root.add<Image>("Image", {.size = {90, 90}}, "absent");
    EXPECT_THROW(renderer.render(engine), std::runtime_error);
    image.setAsset("frame");
    EXPECT_TRUE(shows({}, blue));
}

}  // namespace
}  // namespace vantorra
