#pragma once

#include <optional>
#include <string>

#include "platform/engine/Graphic.h"
#include "platform/engine/TextLayout.h"

namespace vantorra {

/// A label, aligned in its box and shrunk to fit it. A width or height of 0 is unbounded, and the text is then
/// aligned on the node's position. It is laid out only when drawn or measured.
class Text : public Graphic {
public:
    Text(NodeSetup setup, std::string text, const TextStyle& style = {});

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const TextStyle& style() const { return style_; }
    /// Also sets the colour.
    void setStyle(const TextStyle& style);

    /// The room that the lines take.
    Vec2 textSize() const { return layout().size; }
    /// Too long for its box even at the smallest size.
    bool overflows() const { return layout().overflows; }
    const TextLayout& layout() const;
    /// What its lines cover on the screen, upright: less than its box where they are short, and all there is of it
    /// where the box is unbounded. Nothing for an empty text.
    Rect inkRect() const;

private:
    void draw(DrawList& list, const DrawState& state) const override;

    std::string text_;
    TextStyle style_;
    mutable std::optional<TextLayout> layout_;
    mutable Vec2 laidOutIn_;
};

}  // namespace vantorra
