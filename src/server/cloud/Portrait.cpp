#include "server/cloud/Portrait.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace vantorra::server {
namespace {

using Colour = std::array<int, 3>;

constexpr std::array<Colour, 12> backgrounds{{{214, 84, 72},
                                              {226, 128, 52},
                                              {198, 154, 38},
                                              {116, 160, 58},
                                              {52, 158, 112},
                                              {36, 152, 160},
                                              {52, 132, 202},
                                              {84, 104, 208},
                                              {132, 92, 200},
                                              {178, 80, 176},
                                              {212, 78, 130},
                                              {138, 106, 84}}};
constexpr Colour figureColour{255, 246, 230};

/// A pixel is its index in a palette that runs from the background to the figure's colour.
constexpr int shades = 64;

/// How much of the pixel a disc covers; the centre and the radius are fractions of the picture.
float discCoverage(int x, int y, float centreY, float radius) {
    const float distance = std::hypot(x + 0.5f - 0.5f * portraitSize, y + 0.5f - centreY * portraitSize);
    return std::clamp(radius * portraitSize - distance + 0.5f, 0.0f, 1.0f);
}

std::string scanlines() {
    std::string bytes;
    for (int y = 0; y < portraitSize; ++y) {
        bytes += '\0';  // no filter
        const float glow = 0.25f * (portraitSize - y) / portraitSize;
        for (int x = 0; x < portraitSize; ++x) {
            const float head = discCoverage(x, y, 0.39f, 0.19f);
            const float shoulders = discCoverage(x, y, 1.0f, 0.37f);
            bytes += static_cast<char>(std::lround(std::max({glow, head, shoulders}) * (shades - 1)));
        }
    }
    return bytes;
}

std::string palette(const Colour& background) {
    std::string bytes;
    for (int shade = 0; shade < shades; ++shade)
        for (std::size_t i = 0; i < background.size(); ++i)
            bytes += static_cast<char>(background[i] + (figureColour[i] - background[i]) * shade / (shades - 1));
    return bytes;
}

std::string bigEndian(std::uint32_t value) {
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

std::uint32_t crc32(std::string_view bytes) {
    constexpr std::uint32_t polynomial = 0xEDB88320;
    std::uint32_t crc = ~0u;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (crc & 1 ? polynomial : 0);
    }
    return ~crc;
}

std::uint32_t adler32(std::string_view bytes) {
    constexpr std::uint32_t modulus = 65521;
    std::uint32_t sum = 1;
    std::uint32_t sumOfSums = 0;
    for (const unsigned char byte : bytes) {
        sum = (sum + byte) % modulus;
        sumOfSums = (sumOfSums + sum) % modulus;
    }
    return sumOfSums << 16 | sum;
}

/// A zlib stream of one uncompressed block.
std::string zlibStream(const std::string& bytes) {
    static_assert(portraitSize * (portraitSize + 1) <= 0xFFFF, "the picture must fit one block");
    const std::size_t size = bytes.size();
    const std::string header{'\x78', '\x01', '\x01', char(size), char(size >> 8), char(~size), char(~size >> 8)};
    return header + bytes + bigEndian(adler32(bytes));
}

std::string chunk(const std::string& type, const std::string& data) {
    return bigEndian(static_cast<std::uint32_t>(data.size())) + type + data + bigEndian(crc32(type + data));
}

}  // namespace

std::string drawPortrait(std::string_view userId) {
    const std::string eightBitPalette{8, 3, 0, 0, 0};
    return "\x89PNG\r\n\x1A\n" + chunk("IHDR", bigEndian(portraitSize) + bigEndian(portraitSize) + eightBitPalette) +
           chunk("PLTE", palette(backgrounds[crc32(userId) % backgrounds.size()])) +
           chunk("IDAT", zlibStream(scanlines())) + chunk("IEND", "");
}

}  // namespace vantorra::server
