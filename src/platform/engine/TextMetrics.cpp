/*
 * Estimates the width of a line by giving each character the advance of its rough class, scaled by
 * font size and weight.
 */
#include "platform/engine/TextMetrics.h"

#include "platform/engine/Utf8.h"

namespace vantorra {
namespace {

/// Typical advances of Inter Regular, in font sizes.
float advanceOf(char32_t character) {
    constexpr std::u32string_view narrow = U" .,:;'!|iljIıİ";
    constexpr std::u32string_view wide = U"mwMW%@…";
    // The lists come before the letter ranges, or 'i' and 'm' would count as average letters.
    if (narrow.find(character) != narrow.npos) return 0.27f;
    if (wide.find(character) != wide.npos) return 0.88f;
    if (character >= 'A' && character <= 'Z') return 0.66f;
    if (character >= 'a' && character <= 'z') return 0.53f;
    return 0.6f;
}

constexpr float wideningPerWeight = 0.018f;

}  // namespace

float ApproximateTextMetrics::width(std::string_view line, const Font& font) const {
    if (line.empty()) return 0;
    const float size = font.size * (1 + wideningPerWeight * static_cast<float>(font.weight));
    // Starts one spacing short because the loop adds one after every character: "ab" at size 20,
    // Regular, spacing 2, is 23.2 wide, with a single gap.
    float width = -font.letterSpacing;
    for (std::size_t offset = 0; offset < line.size();)
        width += advanceOf(utf8::read(line, offset)) * size + font.letterSpacing;
    return width;
}

}  // namespace vantorra
