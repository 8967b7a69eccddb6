/*
 * Lays out and draws editable text with its caret. show() stores the text and discards the layout;
 * lines() rebuilds it when next needed, or when the box has changed size, through
 * visiblePartOfLine() or visibleLines(). Both adjust scroll_, which outlives the layout, so the
 * view moves no further than the caret or the end of the text requires. Callers speak in
 * characters, while the code works in byte offsets.
 */
#include "platform/engine/EditedText.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/DrawList.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Utf8.h"

namespace vantorra {
namespace {

constexpr float caretWidth = 2.5f;
// A DrawItem holds just a pointer to its style, so this must outlive draw(). Its white fill takes
// on the text's colour.
constexpr BoxStyle caretStyle{.fill = Color{}};

std::size_t offsetOf(std::string_view text, std::size_t position) {
    std::size_t offset = 0;
    while (position-- > 0) offset = utf8::next(text, offset);
    return offset;
}

std::size_t indexOfLineAt(const std::vector<TextLine>& lines, std::size_t offset) {
    return static_cast<std::size_t>(std::ranges::upper_bound(lines, offset, {}, &TextLine::offset) - lines.begin()) - 1;
}

}  // namespace

EditedText::EditedText(NodeSetup setup, const TextStyle& style, bool isMultiLine)
    : Node(std::move(setup)), style_(style), isMultiLine_(isMultiLine) {}

void EditedText::show(std::string text, std::size_t caret) {
    text_ = std::move(text);
    caret_ = offsetOf(text_, caret);
    lines_.reset();
    changed();
}

float EditedText::widthOf(std::size_t from, std::size_t to) const {
    return engine().textMetrics().width(std::string_view(text_).substr(from, to - from), font());
}

std::vector<TextLine> EditedText::visiblePartOfLine() const {
    const float room = size().x;
    std::size_t start = std::min(offsetOf(text_, scroll_), caret_);
    // Moves back while the whole tail still fits, so deleting text leaves no needless gap. With
    // room for 10 equal characters, a caret at the end of 15 gives a start of 5; cut to 12, the
    // start returns to 2.
    while (start > 0 && widthOf(utf8::previous(text_, start), text_.size()) <= room)
        start = utf8::previous(text_, start);
    while (start < caret_ && widthOf(start, caret_) > room) start = utf8::next(text_, start);
    scroll_ = utf8::length(std::string_view(text_).substr(0, start));

    const std::size_t length =
        fittingLength(std::string_view(text_).substr(start), font(), room, engine().textMetrics());
    return {{text_.substr(start, length), start, widthOf(start, start + length)}};
}

std::vector<TextLine> EditedText::visibleLines() const {
    auto all = breakLines(text_, font(), size().x, engine().textMetrics());
    const std::size_t count = std::min(static_cast<std::size_t>(std::max(size().y / linePitch(), 1.0f)), all.size());
    const std::size_t caretLine = indexOfLineAt(all, caret_);
    scroll_ = std::min({scroll_, caretLine, all.size() - count});
    if (caretLine >= scroll_ + count) scroll_ = caretLine + 1 - count;
    all.erase(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(scroll_));
    all.resize(count);
    return all;
}

const std::vector<TextLine>& EditedText::lines() const {
    const Vec2 box = size();
    if (lines_ && laidOutIn_ == box) return *lines_;
    lines_ = isMultiLine_ ? visibleLines() : visiblePartOfLine();
    laidOutIn_ = box;
    // Centres are measured from the middle of the box: at a height of 100 and a pitch of 30 the
    // first is at -35, so the line's top meets the box's top at -50.
    float y = isMultiLine_ ? (linePitch() - box.y) / 2 : 0;
    for (TextLine& line : *lines_) {
        line.centre = {(line.width - box.x) / 2, y};
        y += linePitch();
    }
    return *lines_;
}

std::size_t EditedText::positionAt(Vec2 point) const {
    const Vec2 local = worldTransform().unapply(point);
    const TextLine& line = *std::ranges::min_element(
        lines(), {}, [local](const TextLine& candidate) { return std::abs(candidate.centre.y - local.y); });
    // A tap on the right half of a character lands after it.
    const float reach = local.x + size().x / 2 + style_.size / 4;
    // The fitting length is in bytes within the line, so it is added to the line's offset before
    // being counted as characters.
    const std::size_t offset = line.offset + fittingLength(line.text, font(), reach, engine().textMetrics());
    return utf8::length(std::string_view(text_).substr(0, offset));
}

void EditedText::draw(DrawList& list, const DrawState& state) const {
    for (const TextLine& line : lines())
        list.addLine(state, {line.text, font()}, line.centre, line.width, style_.color);
    if (!isCaretVisible_) return;
    // The layout always keeps the caret's line in view, so the search finds it among the visible
    // lines.
    const TextLine& line = lines()[indexOfLineAt(lines(), caret_)];
    DrawItem caret{state, &caretStyle};
    caret.state.transform.origin =
        state.transform.apply({widthOf(line.offset, caret_) - state.size.x / 2, line.centre.y});
    caret.state.size = {caretWidth, linePitch()};
    list.add(caret, style_.color);
}

}  // namespace vantorra
