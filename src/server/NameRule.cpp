/*
 * Judges a name in one pass over its code points, once the whole of it has been decoded. Each
 * point is tried as a variation selector, a joiner, a forbidden character, a mark and lastly a
 * plain character, and the first match decides. The order matters: selectors and joiners would be
 * refused as forbidden if they were not taken up before.
 */
#include "server/NameRule.h"

#include <cstdint>
#include <optional>
#include <vector>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace vantorra::server {
namespace {

/// More would stack above or below a letter into another line's space.
constexpr int maxMarksOnACharacter = 2;
constexpr UChar32 joiner = 0x200D;
constexpr UChar32 textStyle = 0xFE0E;
constexpr UChar32 emojiStyle = 0xFE0F;
constexpr UChar32 keycap = 0x20E3;

/// Characters that are letters or symbols to the tables, yet draw nothing.
bool isFiller(UChar32 c) {
    return c == 0x2800 || c == 0x3164 || c == 0xFFA0 || c == 0x115F || c == 0x1160 || c == 0x17B4 || c == 0x17B5;
}

std::optional<std::vector<UChar32>> codePointsOf(std::string_view text) {
    std::vector<UChar32> points;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    for (std::int32_t at = 0; at < length;) {
        UChar32 c = 0;
        U8_NEXT(bytes, at, length, c);
        // U8_NEXT gives a negative value for ill-formed UTF-8, which refuses the whole name.
        if (c < 0) return std::nullopt;
        points.push_back(c);
    }
    return points;
}

// Digits, # and * have the emoji property too, which lets a keycap's digit take a style.
bool isPictograph(UChar32 c) {
    return u_hasBinaryProperty(c, UCHAR_EXTENDED_PICTOGRAPHIC) || u_hasBinaryProperty(c, UCHAR_EMOJI);
}

bool isMark(UChar32 c) {
    const auto type = static_cast<UCharCategory>(u_charType(c));
    return type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK || type == U_COMBINING_SPACING_MARK;
}

bool isForbidden(UChar32 c) {
    switch (static_cast<UCharCategory>(u_charType(c))) {
        case U_CONTROL_CHAR:
        case U_FORMAT_CHAR:
        case U_LINE_SEPARATOR:
        case U_PARAGRAPH_SEPARATOR:
        case U_SURROGATE:
        case U_PRIVATE_USE_CHAR:
        case U_UNASSIGNED: return true;
        case U_SPACE_SEPARATOR: return c != ' ';
        default: return isFiller(c) || u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
    }
}

}  // namespace

bool isFitName(std::string_view name) {
    const auto points = codePointsOf(name);
    if (!points || points->empty()) return false;
    bool drawsSomething = false;
    // A leading mark raises 3 to 4, over the limit of 2.
    int marks = maxMarksOnACharacter + 1;  // none may come first
    for (std::size_t i = 0; i < points->size(); ++i) {
        const UChar32 c = (*points)[i];
        const UChar32 before = i == 0 ? 0 : (*points)[i - 1];
        const bool isLast = i + 1 == points->size();
        if (c == emojiStyle || c == textStyle) {
            if (!isPictograph(before)) return false;
        } else if (c == joiner) {
            // Between two pictographs, the first perhaps styled or toned: a family, a profession, a flag.
            const UChar32 base = i >= 2 && (before == emojiStyle || u_hasBinaryProperty(before, UCHAR_EMOJI_MODIFIER))
                                     ? (*points)[i - 2]
                                     : before;
            // In pictograph, tone, joiner, pictograph, the joiner at index 2 has its base at 0 and
            // its partner at 3.
            if (isLast || !isPictograph(base) || !isPictograph((*points)[i + 1])) return false;
        } else if (isForbidden(c)) {
            return false;
        } else if (isMark(c)) {
            // A keycap closes a styled digit, a sign or a star.
            const bool isKeycap = c == keycap && before == emojiStyle;
            // A keycap after a style is not counted; with no style before it, it counts as an
            // ordinary mark.
            if (!isKeycap && ++marks > maxMarksOnACharacter) return false;
        } else {
            // A space starts a new count as well, but neither it nor a mark makes the name draw
            // something.
            marks = 0;
            drawsSomething = drawsSomething || c != ' ';
        }
    }
    return drawsSomething;
}

}  // namespace vantorra::server
