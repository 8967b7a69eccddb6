/*
 * Paints small node trees off screen and judges the pixels, either at single points against an
 * expected colour or over whole frames against a second rendering. Each test gets its own folder
 * with two SVG assets, and its own fonts, renderer and engine. The fixture's renderer paints frame
 * after frame within a test, so what it keeps from earlier frames is under test too; a newly built
 * OffscreenRenderer has no earlier frame and serves as the reference. The text tests skip the
 * engine and compare drawn lines with measured widths.
 */
#include <algorithm>
#include <fstream>
#include <iterator>
#include <ranges>
#include <thread>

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
        // The streams below do not create folders; without this one they would fail silently and
        // leave no assets.
        std::filesystem::create_directory(data / "assets");
        // The blue patch sits off centre, so a picture mirrored or turned the wrong way cannot
        // pass for the right one.
        std::ofstream(data / "assets/corner.svg") << R"(<svg viewBox="0 0 30 30">
            <rect width="30" height="30" fill="#f00"/><rect x="3" y="3" width="12" height="8" fill="#00f"/></svg>)";
        // The blue square is the middle third in both directions, which lets the tests work out
        // where red must change to blue at a given size.
        std::ofstream(data / "assets/frame.svg") << R"(<svg viewBox="0 0 30 30">
            <rect width="30" height="30" fill="#f00"/><rect x="10" y="10" width="10" height="10" fill="#00f"/></svg>)";
    }

    /// Whether the pixel at a point of the world has that colour, give or take rounding.
    testing::AssertionResult shows(Vec2 point, Color expected) {
        // The world's origin is the middle of the screen and y grows downwards, like the rows of
        // the bitmap.
        const Vec2 pixel = point * engine.pixelsPerUnit() + engine.screenSize() / 2;
        const Color seen = renderer.render(engine).at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
        // The differences of the three channels are added up, so they share one allowance of 11;
        // alpha is not compared.
        if (std::abs(seen.r - expected.r) + std::abs(seen.g - expected.g) + std::abs(seen.b - expected.b) < 12)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << +seen.r << ' ' << +seen.g << ' ' << +seen.b;
    }

    // The order of these members counts: the renderer is built from the folder and the fonts, the
    // engine from the fonts, and `root` refers into the engine. The renderer exists before the
    // constructor's body writes the assets, so they have to be read later than its construction.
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
    // Stretched to 600 by 300, the blue third reaches 100 to each side, so 90 is blue and 110 red.
    // Contain gives a 300 square: blue ends at 50, the picture at 150. Cover gives a 600 square
    // cut to 300 high, so blue reaches 100 up and down instead of 50. A slice of 10 keeps a red
    // rim of 10, which begins at x 290 and y 140.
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
        // A picture left from the case before would show through where black is expected.
        root.destroyChildren();
        root.add<Image>("Image", {.size = {600, 300}}, "frame", style);
        EXPECT_TRUE(shows(point, color)) << point.x << ',' << point.y;
    }
}

TEST_F(Renderer, FillsCutFromTheLeftOrFromTwelveOClock) {
    auto& box = root.add<Box>("Box", {.size = {200, 200}}, BoxStyle{.fill = red});
    // The box runs from -100 to 100, so a quarter from the left ends at x -50, between the two
    // points tested.
    box.setFillAmount(0.25f);
    EXPECT_TRUE(shows({-60, 50}, red));
    EXPECT_TRUE(shows({-40, 50}, black));
    // The amount is still a quarter: clockwise it covers the upper right, counter-clockwise the
    // upper left, and the lower half stays empty. Negative y is up.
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
    // With the backdrop gone, green at the centre can only come from the avatar's picture.
    backdrop.destroy();
    std::ifstream file(data / "green.png", std::ios::binary);
    const std::string png{std::istreambuf_iterator<char>(file), {}};

    auto& avatar = root.add<Image>("Avatar", {.size = {90, 90}}, "frame");
    avatar.setPicture(png);
    EXPECT_TRUE(shows({}, rgb(0x00FF00)));
    // The 60 bytes hold the PNG's signature and whole header (33 bytes) but break off after it, so
    // a readable header is not enough. SVG is refused as a picture although the assets are SVG.
    // Each time the avatar goes back to its own asset, blue at the centre, and does not keep the
    // green picture.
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
    // The changes add up from one to the next, so their order matters; destroying the card comes
    // last because earlier entries use the reference to it.
    const std::function<void()> changes[] = {
        [&] { card.setRotation(17); },         [&] { text.setText("1"); },   [&] { veil.setScale(0.3f); },
        [&] { card.bringToFront(); },          [&] { card.setAlpha(0.4f); }, [&] { text.setPosition({-200.5f, 3}); },
        [&] { veil.setStyle({.fill = red}); }, [&] { card.destroy(); }};
    renderer.render(engine);
    for (const auto& change : changes) {
        change();
        // The left side may reuse the frame before, the right side has none to reuse. The match
        // must be exact, and a failure prints the index of the change.
        EXPECT_TRUE(renderer.render(engine).pixels == OffscreenRenderer(data.path(), fonts).render(engine).pixels)
            << &change - changes;
    }
}

/// The pixels of two pictures of the same size that differ by more than `tolerance` in some channel.
int pixelsApart(const Bitmap& a, const Bitmap& b, int tolerance) {
    // Goes by the indices of `a`, so `b` must hold at least as many pixels. Alpha is ignored, and
    // a difference equal to the tolerance does not count: with 8, channels of 100 and 108 agree,
    // 100 and 109 do not.
    return static_cast<int>(
        std::ranges::count_if(std::views::iota(std::size_t{0}, a.pixels.size()), [&](std::size_t i) {
            const Color p = a.pixels[i], q = b.pixels[i];
            return std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) > tolerance;
        }));
}

TEST_F(Renderer, TheCompositorPaintsWhatSdlPaintsWithinAPixelAtEdges) {
    struct Case {
        const char* what;
        std::function<void(Node&)> build;
    };
    const auto card = [](Node& root) -> Image& {
        // The fractional position keeps the card's edges off whole units, where the two painters
        // have to agree on partly covered pixels.
        return root.add<Image>("Card", {{31.3f, -17.6f}, {190, 266}}, "corner");
    };
    for (
        const auto& [what, build] : std::initializer_list<Case>{
            {"upright", [&](Node& root) { card(root); }},
            {"stretched",
             [&](Node& root) {
                 card(root).setScale({1.37f, 0.81f});
             }},
            {"turned", [&](Node& root) { card(root).setRotation(23); }},
            {"turned the other way and shrunk",
             [&](Node& root) {
                 card(root).setRotation(-71);
                 // The card is the first child, as the root is emptied before each case is built.
                 root.child(0).setScale(0.6f);
             }},
            {"mirrored",
             [&](Node& root) {
                 card(root).setRotation(12);
                 root.child(0).setScale({1, -1});
             }},
            {"tinted and faded",
             [&](Node& root) {
                 card(root).setTint(rgb(0x40C080));
                 root.child(0).setAlpha(0.6f);
             }},
            {"turned, tinted and faded",
             [&](Node& root) {
                 card(root).setRotation(40);
                 root.child(0).setTint(rgb(0x8080FF, 0.5f));
             }},
            {"cut from the left", [&](Node& root) { card(root).setFillAmount(0.4f); }},
            {"cut clockwise",
             [&](Node& root) {
                 Image& image = card(root);
                 image.setFillMode(FillMode::Clockwise);
                 image.setFillAmount(0.7f);
             }},
            {"veiled",
             [&](Node& root) {
                 card(root).setRotation(-8);
                 root.add<Box>("Veil", {{-20, 30}, {300, 200}}, BoxStyle{.fill = blue.withAlpha(0.4f), .radius = 24});
                 root.add<Box>("Bar", {{0, -200}, {500, 60}}, BoxStyle{.fill = rgb(0xFFBD23)});
             }},
            {"a rounded box faded and tinted, its plain middle filled",
             [&](Node& root) {
                 root.add<Image>("Back", fillParent(), "frame");
                 auto& box =
                     root.add<Box>("Panel", {{10, 5}, {360, 420}},
                                   BoxStyle{.fill = rgb(0x12303A), .radius = 34, .border = red, .borderWidth = 2});
                 box.setAlpha(0.55f);
                 box.setTint(rgb(0xC0FFA0));
             }},
            {"dark text",
             [&](Node& root) {
                 root.add<Box>("Back", fillParent(), BoxStyle{.fill = rgb(0xFFBD23)});
                 root.add<Text>("Text", {.size = {400, 90}}, "PLAY NOW", TextStyle{.size = 60, .color = rgb(0x202020)});
             }},
        }) {
        root.destroyChildren();
        build(root);
        const Bitmap own = renderer.render(engine);
        const Bitmap sdl = OffscreenRenderer(data.path(), fonts, SoftwarePainter::Sdl).render(engine);
        // A turned edge may fall up to a pixel apart, where SDL rounds the corner to whole pixels; nothing else may.
        EXPECT_LT(pixelsApart(own, sdl, 8), 1500) << what;
        // Two limits work together: up to 1499 pixels may differ by more than 8, but only 699 of
        // them by more than 96.
        EXPECT_LT(pixelsApart(own, sdl, 96), 700) << what;
    }
}

TEST_F(Renderer, ATurnedImageHeldStillLooksTheSameInEveryFrame) {
    auto& card = root.add<Image>("Card", {{20.5f, 10.25f}, {190, 266}}, "frame");
    card.setRotation(17);
    card.setAlpha(0.8f);
    auto& veil = root.add<Box>("Veil", {{-200, 0}, {120, 120}}, BoxStyle{.fill = blue.withAlpha(0.5f)});
    for (int frame = 0; frame < 6; ++frame) {
        // The veil moves 60 a frame, from -200 to 100, and passes over the card, so parts of the
        // card are repainted while it stands still itself.
        veil.setPosition({-200 + 60.0f * frame, 0});
        // Once it has kept its angle a while, it is kept turned; at a new fraction of a pixel it is turned afresh.
        if (frame == 4) card.setPosition({21, 10.25f});
        EXPECT_EQ(pixelsApart(renderer.render(engine), OffscreenRenderer(data.path(), fonts).render(engine), 1), 0)
            << frame;
    }
}

TEST_F(Renderer, TextIsDrawnAsWideAsItIsMeasured) {
    for (const Font font : {Font{21.5f}, Font{64, Weight::Black}, Font{30, Weight::Bold, 12}}) {
        const std::string line = "HAVA İyi, 10.000 H";
        const Bitmap bitmap = fonts.render(line, font);
        // The edges start crossed over, so a line that drew nothing gives a negative width and
        // fails below. `right` lies one past the last inked column: ink in columns 3 to 9 gives 3
        // and 10, a width of 7.
        int left = bitmap.width, right = 0;
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                if (bitmap.at(x, y).a == 0) continue;
                left = std::min(left, x);
                right = std::max(right, x + 1);
            }
        }
        // Ink and measured width differ by the blank beside the outer letters, so the slack grows
        // with the size: 16 pixels at size 64.
        EXPECT_NEAR(right - left, fonts.width(line, font), font.size / 4);
        // The blank columns left and right of the ink must match within 2, so the line sits in the
        // middle of its bitmap.
        EXPECT_NEAR(left, bitmap.width - right, 2);
        EXPECT_NEAR(ApproximateTextMetrics().width(line, font) / fonts.width(line, font), 1, 0.1);
    }
}

// The frame's thread lays texts out while another draws the lines of a new screen: each has faces and widths of its
// own, and a line comes out as it does when nothing else goes on.
TEST_F(Renderer, TextIsMeasuredAndDrawnOnTwoThreadsAtOnce) {
    std::vector<std::string> lines;
    for (int i = 0; i < 200; ++i) lines.push_back("KAZANDINIZ " + std::to_string(i * 7919));
    const Font font{26, Weight::Bold, 0.5f};
    std::vector<Bitmap> alone;
    for (const std::string& line : lines) alone.push_back(fonts.render(line, font));
    // Declared before the thread, so that on an early exit the thread is joined before this vector
    // goes away.
    std::vector<Bitmap> together;
    std::jthread drawing([&] {
        for (const std::string& line : lines) together.push_back(fonts.render(line, font));
    });
    // The round's number makes each of the 1000 measured texts a new one, so a width remembered
    // from an earlier round cannot answer for it.
    for (int round = 0; round < 5; ++round)
        for (const std::string& line : lines) EXPECT_GT(fonts.width(line + " " + std::to_string(round), font), 0);
    // Until this returns, `together` belongs to the drawing thread; reading it sooner would be a
    // data race.
    drawing.join();
    ASSERT_EQ(together.size(), alone.size());
    for (std::size_t i = 0; i < alone.size(); ++i) EXPECT_TRUE(together[i].pixels == alone[i].pixels) << lines[i];
}

TEST_F(Renderer, AMissingAssetIsAnErrorThatSpoilsNoLaterFrame) {
    auto& image = root.add<Image>("Image", {.size = {90, 90}}, "absent");
    // Adding the image does not fail; the missing file comes to light only when a frame is
    // painted. The same renderer must then paint the next frame correctly.
    EXPECT_THROW(renderer.render(engine), std::runtime_error);
    image.setAsset("frame");
    EXPECT_TRUE(shows({}, blue));
}

}  // namespace
}  // namespace vantorra
