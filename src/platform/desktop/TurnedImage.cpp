#include "platform/desktop/TurnedImage.h"

#include <algorithm>
#include <cmath>

#include <emmintrin.h>

namespace vantorra {
namespace {

// A turned image is painted on every frame of a deal, which makes this the busiest loop of the painter. The library's
// general path for turned images visits the whole bounding box, and samples a pixel at a time.

constexpr int fractionBits = 16;
constexpr double fixedOne = 1 << fractionBits;
/// As many as the library's bilinear filter uses.
constexpr int weightBits = 7;
constexpr std::uint32_t weightOne = 1 << weightBits;
/// The four weights of a sample add up to this.
constexpr int sumBits = 2 * weightBits;
constexpr std::uint32_t half = 1 << (sumBits - 1);
constexpr std::uint32_t opaque = 255;

std::uint32_t texel(const PixelRows& source, int x, int y) {
    const bool isInside = static_cast<unsigned>(x) < static_cast<unsigned>(source.width) &&
                          static_cast<unsigned>(y) < static_cast<unsigned>(source.height);
    return isInside ? source.pixels[static_cast<std::ptrdiff_t>(y) * source.stride + x] : 0;
}

/// Two neighbouring pixels of a row, the second right of the first.
__m128i pairAt(const PixelRows& source, int x, int y) {
    const bool isInside = x >= 0 && x + 1 < source.width && y >= 0 && y < source.height;
    if (isInside) return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(source.pixels + y * source.stride + x));
    return _mm_cvtsi64_si128(
        static_cast<long long>(std::uint64_t{texel(source, x + 1, y)} << 32 | texel(source, x, y)));
}

/// The bilinear sample among four pixels, `across` and `down` of the way from the top left one in 128ths. The
/// weighted sum is exact, and rounded once.
std::uint32_t sample(__m128i top, __m128i bottom, std::uint32_t across, std::uint32_t down) {
    const __m128i zero = _mm_setzero_si128();
    // Down each column first, in 16-bit lanes, which 255 times 128 fits.
    const __m128i column = _mm_add_epi16(
        _mm_mullo_epi16(_mm_unpacklo_epi8(top, zero), _mm_set1_epi16(static_cast<short>(weightOne - down))),
        _mm_mullo_epi16(_mm_unpacklo_epi8(bottom, zero), _mm_set1_epi16(static_cast<short>(down))));
    // Then across, each channel of the left beside the same of the right, into 32-bit lanes.
    const __m128i pairs = _mm_unpacklo_epi16(column, _mm_srli_si128(column, 8));
    const __m128i weights = _mm_set1_epi32(static_cast<int>(across << 16 | (weightOne - across)));
    const __m128i sum = _mm_add_epi32(_mm_madd_epi16(pairs, weights), _mm_set1_epi32(static_cast<int>(half)));
    const __m128i channels = _mm_srli_epi32(sum, sumBits);
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(_mm_packs_epi32(channels, zero), zero)));
}

/// Each channel times `share` / 255, rounded as the library rounds it, so that a faded pixel comes out the same as
/// from its fade of a kept image.
std::uint32_t times(std::uint32_t pixel, std::uint32_t share) {
    std::uint32_t redBlue = (pixel & 0x00FF00FF) * share + 0x00800080;
    redBlue = ((redBlue + ((redBlue >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF;
    std::uint32_t alphaGreen = ((pixel >> 8) & 0x00FF00FF) * share + 0x00800080;
    alphaGreen = (alphaGreen + ((alphaGreen >> 8) & 0x00FF00FF)) & 0xFF00FF00;
    return redBlue | alphaGreen;
}

/// `source` over `target`; a premultiplied source never carries a channel past its alpha, so no channel overflows.
std::uint32_t over(std::uint32_t source, std::uint32_t target) {
    return times(target, opaque - (source >> 24)) + source;
}

/// Narrows [first, last) to the x at whose pixel centre `slope (x + 0.5) + offset` may lie within (low, high), with
/// a pixel to spare on each side.
void narrow(double slope, double offset, double low, double high, double& first, double& last) {
    if (slope == 0) {
        if (offset <= low || offset >= high) last = first;
        return;
    }
    const double atLow = (low - offset) / slope, atHigh = (high - offset) / slope;
    first = std::max(first, std::floor(std::min(atLow, atHigh) - 0.5) - 1);
    last = std::min(last, std::ceil(std::max(atLow, atHigh) - 0.5) + 1);
}

}  // namespace

void drawTurned(const PixelRows& source, const AffineMap& toSource, std::uint8_t alpha, const TurnedTarget& target) {
    const auto fixed = [](double value) { return static_cast<std::int64_t>(std::llround(value * fixedOne)); };
    // The map is rounded to fixed point once, at the screen's origin, so that every pixel is sampled by whole
    // numbers alone. Samples are taken between pixel centres, which lie half a pixel in.
    const std::int64_t acrossX = fixed(toSource[0][0]), downX = fixed(toSource[0][1]);
    const std::int64_t acrossY = fixed(toSource[1][0]), downY = fixed(toSource[1][1]);
    const std::int64_t startX = fixed((toSource[0][0] + toSource[0][1] - 1) / 2 + toSource[0][2]);
    const std::int64_t startY = fixed((toSource[1][0] + toSource[1][1] - 1) / 2 + toSource[1][2]);
    // A sample takes something of every pixel within one pixel of it.
    const double width = source.width + 0.5, height = source.height + 0.5;
    for (int y = target.top; y < target.bottom; ++y) {
        const double rowX = toSource[0][1] * (y + 0.5) + toSource[0][2];
        const double rowY = toSource[1][1] * (y + 0.5) + toSource[1][2];
        double first = target.left, last = target.right;
        narrow(toSource[0][0], rowX, -0.5, width, first, last);
        narrow(toSource[1][0], rowY, -0.5, height, first, last);
        const auto from = static_cast<int>(first), to = static_cast<int>(last);
        auto u = static_cast<std::int32_t>(startX + downX * y + acrossX * from);
        auto v = static_cast<std::int32_t>(startY + downY * y + acrossY * from);
        const auto stepX = static_cast<std::int32_t>(acrossX), stepY = static_cast<std::int32_t>(acrossY);
        std::uint32_t* out = target.pixels.pixels +
                             static_cast<std::ptrdiff_t>(y - target.originY) * target.pixels.stride - target.originX;
        for (int x = from; x < to; ++x, u += stepX, v += stepY) {
            const int column = u >> fractionBits, row = v >> fractionBits;
            const std::uint32_t across = (u >> (fractionBits - weightBits)) & (weightOne - 1);
            const std::uint32_t down = (v >> (fractionBits - weightBits)) & (weightOne - 1);
            std::uint32_t pixel = sample(pairAt(source, column, row), pairAt(source, column, row + 1), across, down);
            if (alpha != opaque) pixel = times(pixel, alpha);
            if (pixel >> 24 == opaque)
                out[x] = pixel;
            else if (pixel != 0)
                out[x] = over(pixel, out[x]);
        }
    }
}

}  // namespace vantorra
