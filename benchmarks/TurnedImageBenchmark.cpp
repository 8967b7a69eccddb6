#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/desktop/TurnedImage.h"

namespace vantorra {
namespace {

/// A hand card at the reference size, in its transparent border.
constexpr int cardWidth = 124, cardHeight = 174;
constexpr int screenSide = 400;

// One card turned about the middle of an opaque screen, a little further on each time, as in a frame of the deal. It
// stays whole on the screen at every angle.
void turnedCard(benchmark::State& state) {
    std::vector<std::uint32_t> card(cardWidth * cardHeight, 0);
    for (int y = 2; y < cardHeight - 2; ++y)
        for (int x = 2; x < cardWidth - 2; ++x) card[y * cardWidth + x] = 0xFFF4F0E8;
    std::vector<std::uint32_t> screen(screenSide * screenSide, 0xFF205030);
    const PixelRows source{card.data(), cardWidth, cardHeight, cardWidth};
    const TurnedTarget target{{screen.data(), screenSide, screenSide, screenSide}, 0, 0, 0, 0, screenSide, screenSide};
    double radians = 0.2;
    for (auto _ : state) {
        const double cos = std::cos(radians), sin = std::sin(radians);
        constexpr double middle = screenSide / 2.0;
        const AffineMap toSource{{cos, sin, cardWidth / 2.0 - (cos + sin) * middle},
                                 {-sin, cos, cardHeight / 2.0 - (cos - sin) * middle}};
        drawTurned(source, toSource, 255, target);
        benchmark::DoNotOptimize(screen.data());
        radians += 0.001;
    }
}

}  // namespace

BENCHMARK(turnedCard)->Name("paint/turned_card")->Unit(benchmark::kMicrosecond);

}  // namespace vantorra
