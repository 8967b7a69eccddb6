/*
 * Lays a text out in a box, measuring every candidate through `TextMetrics`. With wrapping on,
 * `layOutText` first looks for a size at which the text stays on one line; otherwise it breaks the
 * text again at ever smaller sizes until it fits without splitting a word, or the smallest size is
 * reached. What still overflows there is cut, and only then are the lines placed, because cutting
 * changes both their number and their widths. Everything passes through one `TextLayout` that each
 * step fills in further.
 */
#include "platform/engine/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/engine/Utf8.h"

namespace vantorra {
namespace {

constexpr std::string_view ellipsis = "…";
/// Lets a text fit a box that was made from its own measured size.
constexpr float tolerance = 0.01f;

// The first line counts one font size, each further one `lineHeight` sizes: three lines at size 20
// and 1.25 take 70. The count must be at least 1, since 0 would wrap around; `breakLines` returns
// a line even for an empty text.
float heightOf(std::size_t lineCount, const Font& font, const TextStyle& style) {
    return font.size * (1 + style.lineHeight * static_cast<float>(lineCount - 1));
}

bool exceeds(float length, float limit) {
    return limit > 0 && length > limit + tolerance;
}

// A break at a space or '\n' skips that byte, so the next line starts one past the end; touching
// offsets mean a break inside a word. Holds only until `cutOff` changes the texts.
bool splitsAWord(const std::vector<TextLine>& lines) {
    return std::ranges::adjacent_find(lines, [](const TextLine& line, const TextLine& next) {
               return line.offset + line.text.size() == next.offset;
           }) != lines.end();
}

bool fits(const TextLayout& layout, const TextStyle& style, Vec2 box) {
    return !exceeds(heightOf(layout.lines.size(), layout.font, style), box.y) &&
           std::ranges::none_of(layout.lines, [box](const TextLine& line) { return exceeds(line.width, box.x); });
}

void endWithEllipsis(TextLine& line, const Font& font, float width, const TextMetrics& metrics) {
    if (width > 0) {
        // The ellipsis adds one more gap, hence the extra letter spacing. If the room comes out
        // negative, `fittingLength` gives 0 and the ellipsis stands alone.
        const float room = width - metrics.width(ellipsis, font) - font.letterSpacing;
        line.text.resize(fittingLength(line.text, font, room, metrics));
    }
    line.text += ellipsis;
    line.width = metrics.width(line.text, font);
}

void cutOff(TextLayout& layout, const TextStyle& style, Vec2 box, const TextMetrics& metrics) {
    auto& lines = layout.lines;
    // Remembered so that the last line left gets an ellipsis whenever lines below it were dropped,
    // even if it is narrow enough itself.
    const std::size_t count = lines.size();
    while (lines.size() > 1 && exceeds(heightOf(lines.size(), layout.font, style), box.y)) lines.pop_back();
    for (TextLine& line : lines)
        if (exceeds(line.width, box.x) || (&line == &lines.back() && lines.size() < count))
            endWithEllipsis(line, layout.font, box.x, metrics);
}

/// The centre of something of `length` at the start, middle or end of `room`, by the enumerator's position.
template <class Alignment>
float aligned(Alignment alignment, float length, float room) {
    // Positions 0, 1, 2 become -1, 0, 1: a length of 40 in a room of 100 is centred at -30, 0 or
    // 30. In an unbounded room of 0, Left gives 20, so the line starts at the origin.
    return static_cast<float>(static_cast<int>(alignment) - 1) * (room - length) / 2;
}

void place(TextLayout& layout, const TextStyle& style, Vec2 box) {
    layout.size.y = heightOf(layout.lines.size(), layout.font, style);
    // The centre of the first line, not of the block: two lines at size 20 and 1.25, in the
    // middle, lie at -12.5 and 12.5.
    float y = aligned(style.verticalAlign, layout.size.y, box.y) - (layout.size.y - layout.font.size) / 2;
    for (TextLine& line : layout.lines) {
        line.centre = {aligned(style.align, line.width, box.x), y};
        layout.size.x = std::max(layout.size.x, line.width);
        y += layout.font.size * style.lineHeight;
    }
}

}  // namespace

std::size_t fittingLength(std::string_view line, const Font& font, float width, const TextMetrics& metrics) {
    // No character is narrower than a unit, so a hostile text is never measured whole.
    std::vector<std::size_t> ends;
    for (std::size_t end = 0; end < line.size() && static_cast<float>(ends.size()) < width;)
        ends.push_back(end = utf8::next(line, end));
    const auto fitsIn = [&](std::size_t end) { return metrics.width(line.substr(0, end), font) <= width + tolerance; };
    // Most lines fit whole, and are then found with one measure instead of a search.
    if (!ends.empty() && ends.back() == line.size() && fitsIn(line.size())) return line.size();
    // A binary search over the ends of characters, so the result never cuts one in half. It relies
    // on a longer start not being narrower than a shorter one.
    const auto tooLong = std::ranges::partition_point(ends, fitsIn);
    return tooLong == ends.begin() ? 0 : *std::prev(tooLong);
}

std::vector<TextLine> breakLines(std::string_view text, const Font& font, float width, const TextMetrics& metrics) {
    std::vector<TextLine> lines;
    // With `<=`, an empty text still gives one line, and a '\n' at the end gives an empty last
    // one.
    for (std::size_t start = 0; start <= text.size();) {
        std::string_view line = text.substr(start, text.find('\n', start) - start);
        std::size_t separator = 1;
        // Takes at least one character even if none fits; otherwise `start` would stand still and
        // the loop would never end.
        const std::size_t fitting =
            width > 0 ? std::max(fittingLength(line, font, width, metrics), utf8::next(line, 0)) : line.size();
        if (fitting < line.size()) {
            // The search includes the byte just after the fitting part: "ab cd" with 2 bytes
            // fitting breaks at the space there, and the next line starts at 3. Without a space
            // the word is split and no byte is skipped.
            const std::size_t space = line.rfind(' ', fitting);
            separator = space == line.npos ? 0 : 1;
            line = line.substr(0, std::min(space, fitting));
        }
        lines.push_back({std::string(line), start, metrics.width(line, font)});
        start += line.size() + separator;
    }
    return lines;
}

namespace {

/// The largest size, down to `style.oneLineDownTo`, at which the text fits the box on one line.
std::optional<TextLayout> oneLine(std::string_view text, const TextStyle& style, Vec2 box, const TextMetrics& metrics) {
    if (style.oneLineDownTo <= 0 || box.x <= 0 || text.find('\n') != text.npos) return std::nullopt;
    TextLayout layout;
    const float floor = std::max(style.oneLineDownTo, smallestTextSize);
    // Goes down in whole units, so 28.5 with a floor of 20 ends at 20.5.
    for (float size = style.size; size >= floor; --size) {
        // Spacing shrinks with the font: 2 at size 28 becomes 1.5 at 21.
        layout.font = {size, style.weight, style.letterSpacing * size / style.size};
        layout.lines = breakLines(text, layout.font, 0, metrics);
        if (fits(layout, style, box)) return layout;
    }
    return std::nullopt;
}

}  // namespace

TextLayout layOutText(std::string_view text, const TextStyle& style, Vec2 box, const TextMetrics& metrics) {
    if (style.wrap) {
        if (std::optional<TextLayout> layout = oneLine(text, style, box, metrics)) {
            place(*layout, style, box);
            return std::move(*layout);
        }
    }
    TextLayout layout;
    // The last step is clamped, as in 20.5 to 20. A style that starts below the smallest size is
    // tried once, at its own size.
    for (float size = style.size;; size = std::max(size - 1, smallestTextSize)) {
        layout.font = {size, style.weight, style.letterSpacing * size / style.size};
        layout.lines = breakLines(text, layout.font, style.wrap ? box.x : 0, metrics);
        layout.overflows = !text.empty() && !fits(layout, style, box);
        // A split word is reason enough to shrink further, but is accepted at the smallest size.
        // The loop can therefore leave with an overflow only there.
        if (size <= smallestTextSize || (!layout.overflows && !splitsAWord(layout.lines))) break;
    }
    if (layout.overflows) cutOff(layout, style, box, metrics);
    place(layout, style, box);
    return layout;
}

}  // namespace vantorra
