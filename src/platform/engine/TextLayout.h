#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Geometry.h"
#include "platform/engine/TextMetrics.h"

namespace vantorra {

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

inline constexpr float smallestTextSize = 20;

struct TextStyle {
    float size = 28;
    Weight weight = Weight::Regular;
    Color color;
    Align align = Align::Centre;
    bool wrap = false;  ///< Breaks lines at the box's width; '\n' always breaks.
    float letterSpacing = 0;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    float lineHeight = 1.25f;  ///< From one line to the next, in font sizes.
    /// A wrapping text first shrinks down to this size to stay on one line, and breaks only if that is not enough.
    /// At 0 it breaks as soon as it is too wide.
    float oneLineDownTo = 0;
};

struct TextLine {
    std::string text;
    std::size_t offset = 0;  ///< Where the line starts in the whole text, in bytes.
    float width = 0;
    Vec2 centre;  ///< From the centre of the box.
};

struct TextLayout {
    Font font;
    std::vector<TextLine> lines;
    Vec2 size;
    bool overflows = false;
};

/// The length in bytes of the longest start of `line` that is no wider than `width`.
std::size_t fittingLength(std::string_view line, const Font& font, float width, const TextMetrics& metrics);

/// Breaks at every '\n' and, unless `width` is 0, at the last space that fits, or inside a word too long for a line.
/// The lines are measured but not placed.
std::vector<TextLine> breakLines(std::string_view text, const Font& font, float width, const TextMetrics& metrics);

/// Sets `text` in `box`, of which a side of 0 is unbounded. The font shrinks until the text fits, but not below
/// `smallestTextSize`; what still does not fit is cut off with an ellipsis.
TextLayout layOutText(std::string_view text, const TextStyle& style, Vec2 box, const TextMetrics& metrics);

}  // namespace vantorra
