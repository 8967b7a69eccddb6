#include "platform/desktop/TurnedImage.h"

#include <algorithm>
#include <cmath>

// The plain loop stands in where SSE2 is absent, as on arm64, and wherever it is asked for.
#if defined(__SSE2__) && !defined(VANTORRA_PLAIN_PIXELS)
#define VANTORRA_TURNED_SSE2 1
#include <emmintrin.h>
#endif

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

#ifdef VANTORRA_TURNED_SSE2
/// Two neighbouring pixels of a row, the second right of the first, of which either may lie outside.
__m128i pairAt(const PixelRows& source, int x, int y) {
    return _mm_cvtsi64_si128(
        static_cast<long long>(std::uint64_t{texel(source, x + 1, y)} << 32 | texel(source, x, y)));
}

/// The four pixels around a sample, the top two in the low half.
struct Neighbours {
    const PixelRows& source;
    unsigned lastColumn;  ///< Below which a column has its right neighbour in the source; 0 if none has.
    unsigned lastRow;

    explicit Neighbours(const PixelRows& rows)
        : source(rows),
          lastColumn(static_cast<unsigned>(std::max(rows.width - 1, 0))),
          lastRow(static_cast<unsigned>(std::max(rows.height - 1, 0))) {}

    __m128i at(int x, int y) const {
        if (static_cast<unsigned>(x) < lastColumn && static_cast<unsigned>(y) < lastRow) {
            const std::uint32_t* top = source.pixels + static_cast<std::ptrdiff_t>(y) * source.stride + x;
            return _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top)),
                                      _mm_loadl_epi64(reinterpret_cast<const __m128i*>(top + source.stride)));
        }
        return _mm_unpacklo_epi64(pairAt(source, x, y), pairAt(source, x, y + 1));
    }
};

/// The bilinear sample among four pixels, `across` and `down` of the way from the top left one in 128ths, as four
/// 32-bit channels. The weighted sum is exact, and rounded once.
__m128i sample(__m128i neighbours, std::uint32_t across, std::uint32_t down) {
    const __m128i zero = _mm_setzero_si128();
    // Down each column first, in 16-bit lanes, which 255 times 128 fits.
    const __m128i column = _mm_add_epi16(
        _mm_mullo_epi16(_mm_unpacklo_epi8(neighbours, zero), _mm_set1_epi16(static_cast<short>(weightOne - down))),
        _mm_mullo_epi16(_mm_unpackhi_epi8(neighbours, zero), _mm_set1_epi16(static_cast<short>(down))));
    // Then across, each channel of the left beside the same of the right, into 32-bit lanes.
    const __m128i pairs = _mm_unpacklo_epi16(column, _mm_srli_si128(column, 8));
    const __m128i weights = _mm_set1_epi32(static_cast<int>(across << 16 | (weightOne - across)));
    const __m128i sum = _mm_add_epi32(_mm_madd_epi16(pairs, weights), _mm_set1_epi32(static_cast<int>(half)));
    return _mm_srli_epi32(sum, sumBits);
}

/// Each 16-bit channel times `share` / 255, rounded as the library rounds it, so that a faded pixel comes out the
/// same as from its fade of a kept image. 255 times 255, and the rounding, fit the lane.
__m128i times(__m128i channels, __m128i share) {
    const __m128i product = _mm_add_epi16(_mm_mullo_epi16(channels, share), _mm_set1_epi16(0x80));
    return _mm_srli_epi16(_mm_add_epi16(product, _mm_srli_epi16(product, 8)), 8);
}

/// Two pixels in 16-bit channels over two of the target. A transparent pixel leaves its target as it was, and an
/// opaque one replaces it, exactly, so that neither needs a branch. A premultiplied source never carries a channel
/// past its alpha, so no channel overflows.
__m128i over(__m128i source, __m128i target) {
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(source, 0xFF), 0xFF);
    return _mm_add_epi16(times(target, _mm_sub_epi16(_mm_set1_epi16(static_cast<short>(opaque)), alpha)), source);
}

#endif

/// How far a coordinate lies past its pixel, in 128ths.
std::uint32_t weightOf(std::int32_t coordinate) {
    return static_cast<std::uint32_t>(coordinate >> (fractionBits - weightBits)) & (weightOne - 1);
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

/// A channel times `share` / 255, rounded as the library rounds it, and as the wide loop does.
std::uint32_t timesPlain(std::uint32_t channel, std::uint32_t share) {
    const std::uint32_t product = channel * share + 0x80;
    return (product + (product >> 8)) >> 8;
}

/// The plain loop's pixel, as the wide one makes it: the bilinear sample, faded, over the target.
std::uint32_t plainPixel(const PixelRows& source, std::int32_t u, std::int32_t v, std::uint32_t alpha,
                         std::uint32_t below) {
    const int x = u >> fractionBits, y = v >> fractionBits;
    const std::uint32_t across = weightOf(u), down = weightOf(v);
    const std::uint32_t topLeft = texel(source, x, y), topRight = texel(source, x + 1, y);
    const std::uint32_t bottomLeft = texel(source, x, y + 1), bottomRight = texel(source, x + 1, y + 1);
    std::uint32_t channels[4];
    for (int channel = 0; channel < 4; ++channel) {
        const int shift = 8 * channel;
        const auto at = [shift](std::uint32_t pixel) { return pixel >> shift & opaque; };
        const std::uint32_t left = at(topLeft) * (weightOne - down) + at(bottomLeft) * down;
        const std::uint32_t right = at(topRight) * (weightOne - down) + at(bottomRight) * down;
        channels[channel] = (left * (weightOne - across) + right * across + half) >> sumBits;
        if (alpha != opaque) channels[channel] = timesPlain(channels[channel], alpha);
    }
    std::uint32_t pixel = 0;
    for (int channel = 0; channel < 4; ++channel) {
        const int shift = 8 * channel;
        const std::uint32_t blended = timesPlain(below >> shift & opaque, opaque - channels[3]) + channels[channel];
        pixel |= std::min(blended, opaque) << shift;
    }
    return pixel;
}

/// One row's run of pixels of the target, and where the source lies at its first.
struct Span {
    std::uint32_t* pixels;  ///< The first pixel of the run.
    int length;
    std::int32_t u, v;          ///< In the source, in fixed point.
    std::int32_t stepX, stepY;  ///< From one pixel to the next.
};

void paintPlain(const PixelRows& source, std::uint8_t alpha, const Span& span) {
    std::int32_t u = span.u, v = span.v;
    for (int x = 0; x < span.length; ++x, u += span.stepX, v += span.stepY)
        span.pixels[x] = plainPixel(source, u, v, alpha, span.pixels[x]);
}

#ifdef VANTORRA_TURNED_SSE2
void paintWide(const PixelRows& source, std::uint8_t alpha, const Span& span) {
    const Neighbours neighbours(source);
    const bool isFaded = alpha != opaque;
    const __m128i fade = _mm_set1_epi16(static_cast<short>(alpha)), zero = _mm_setzero_si128();
    std::uint32_t* out = span.pixels;
    const std::int32_t stepX = span.stepX, stepY = span.stepY;
    std::int32_t u = span.u, v = span.v;
    // Two pixels at a time, the second of the last pair being the first again where their number is odd.
    for (int x = 0; x < span.length; x += 2, u += 2 * stepX, v += 2 * stepY) {
        const bool isPair = x + 1 < span.length;
        const std::int32_t nextU = isPair ? u + stepX : u, nextV = isPair ? v + stepY : v;
        const __m128i first = sample(neighbours.at(u >> fractionBits, v >> fractionBits), weightOf(u), weightOf(v));
        const __m128i second =
            sample(neighbours.at(nextU >> fractionBits, nextV >> fractionBits), weightOf(nextU), weightOf(nextV));
        __m128i pixels = _mm_packs_epi32(first, second);
        if (isFaded) pixels = times(pixels, fade);
        if (isPair) {
            auto* at = reinterpret_cast<__m128i*>(out + x);
            const __m128i below = _mm_unpacklo_epi8(_mm_loadl_epi64(at), zero);
            _mm_storel_epi64(at, _mm_packus_epi16(over(pixels, below), zero));
        } else {
            const __m128i below = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(out[x])), zero);
            out[x] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(over(pixels, below), zero)));
        }
    }
}
#endif

using SpanPainter = void (*)(const PixelRows&, std::uint8_t, const Span&);

void walk(const PixelRows& source, const AffineMap& toSource, std::uint8_t alpha, const TurnedTarget& target,
          SpanPainter paint) {
    // Only the pixels that the target holds are painted, whatever box it is given.
    const int top = std::max(target.top, target.originY);
    const int bottom = std::min(target.bottom, target.originY + target.pixels.height);
    const int left = std::max(target.left, target.originX);
    const int right = std::min(target.right, target.originX + target.pixels.width);
    if (left >= right || !target.pixels.pixels) return;
    const auto fixed = [](double value) { return static_cast<std::int64_t>(std::llround(value * fixedOne)); };
    // The map is rounded to fixed point once, at the screen's origin, so that every pixel is sampled by whole
    // numbers alone. Samples are taken between pixel centres, which lie half a pixel in.
    const std::int64_t acrossX = fixed(toSource[0][0]), downX = fixed(toSource[0][1]);
    const std::int64_t acrossY = fixed(toSource[1][0]), downY = fixed(toSource[1][1]);
    const std::int64_t startX = fixed((toSource[0][0] + toSource[0][1] - 1) / 2 + toSource[0][2]);
    const std::int64_t startY = fixed((toSource[1][0] + toSource[1][1] - 1) / 2 + toSource[1][2]);
    // A sample takes something of every pixel within one pixel of it.
    const double width = source.width + 0.5, height = source.height + 0.5;
    for (int y = top; y < bottom; ++y) {
        const double rowX = toSource[0][1] * (y + 0.5) + toSource[0][2];
        const double rowY = toSource[1][1] * (y + 0.5) + toSource[1][2];
        double first = left, last = right;
        narrow(toSource[0][0], rowX, -0.5, width, first, last);
        narrow(toSource[1][0], rowY, -0.5, height, first, last);
        // A slope all but flat, as at a quarter turn, puts a row that the source misses far out of any int.
        if (first >= last) continue;
        const auto from = static_cast<int>(first), to = static_cast<int>(last);
        const std::ptrdiff_t row = static_cast<std::ptrdiff_t>(y - target.originY) * target.pixels.stride;
        paint(source, alpha,
              {target.pixels.pixels + row + (from - target.originX), to - from,
               static_cast<std::int32_t>(startX + downX * y + acrossX * from),
               static_cast<std::int32_t>(startY + downY * y + acrossY * from), static_cast<std::int32_t>(acrossX),
               static_cast<std::int32_t>(acrossY)});
    }
}

}  // namespace

void drawTurned(const PixelRows& source, const AffineMap& toSource, std::uint8_t alpha, const TurnedTarget& target) {
#ifdef VANTORRA_TURNED_SSE2
    walk(source, toSource, alpha, target, paintWide);
#else
    walk(source, toSource, alpha, target, paintPlain);
#endif
}

void drawTurnedPlainly(const PixelRows& source, const AffineMap& toSource, std::uint8_t alpha,
                       const TurnedTarget& target) {
    walk(source, toSource, alpha, target, paintPlain);
}

}  // namespace vantorra
