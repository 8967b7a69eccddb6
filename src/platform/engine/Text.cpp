/*
 * Draws a string in its node's box from a layout that is made on demand and kept. The setters drop
 * that layout, and `layout` makes it again for the next drawing or measurement.
 */
#include "platform/engine/Text.h"

#include "platform/engine/DrawList.h"
#include "platform/engine/Engine.h"

namespace vantorra {

Text::Text(NodeSetup setup, std::string text, const TextStyle& style)
    : Graphic(std::move(setup), style.color), text_(std::move(text)), style_(style) {}

void Text::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    layout_.reset();
    changed();
}

void Text::setStyle(const TextStyle& style) {
    style_ = style;
    setColor(style.color);
    layout_.reset();
    changed();
}

const TextLayout& Text::layout() const {
    // The box is compared as well, because a stretched node changes size with its parent without
    // any setter being called here.
    if (const Vec2 box = size(); !layout_ || laidOutIn_ != box) {
        layout_ = layOutText(text_, style_, box, engine().textMetrics());
        laidOutIn_ = box;
    }
    return *layout_;
}

Rect Text::inkRect() const {
    const TextLayout& set = layout();
    if (set.lines.empty()) return Rect::around(worldPosition(), {});
    // Grows from the first line's centre; starting at the origin would take in a point that the
    // text may not cover.
    Rect ink = Rect::around(set.lines.front().centre, {});
    for (const TextLine& line : set.lines) {
        const Rect box = Rect::around(line.centre, {line.width, set.font.size});
        ink = {std::min(ink.left, box.left), std::min(ink.top, box.top), std::max(ink.right, box.right),
               std::max(ink.bottom, box.bottom)};
    }
    const Transform transform = worldTransform();
    // The bounds give the upright size of the turned and scaled ink; its centre is transformed
    // separately.
    return Rect::around(transform.apply(ink.centre()), transform.bounds(ink.size()).size());
}

void Text::draw(DrawList& list, const DrawState& state) const {
    // A box without width or height does not tell how far the text reaches, so it cannot rule out
    // drawing.
    const bool isBounded = state.size.x > 0 && state.size.y > 0;
    if (text_.empty() || (isBounded && !state.isOnScreen())) return;
    const TextLayout& set = layout();
    for (const TextLine& line : set.lines) list.addLine(state, {line.text, set.font}, line.centre, line.width, color());
}

}  // namespace vantorra
