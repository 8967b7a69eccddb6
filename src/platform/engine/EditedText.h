#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Node.h"
#include "platform/engine/TextLayout.h"

namespace vantorra {

/// Draws the text and the caret of an `InputField`, scrolled by whole characters or lines to keep the caret in view.
/// Positions count characters, so that they mean the same in a password and in its mask.
class EditedText final : public Node {
public:
    EditedText(NodeSetup setup, const TextStyle& style, bool isMultiLine);

    void show(std::string text, std::size_t caret);
    void setCaretVisible(bool isVisible) { change(isCaretVisible_, isVisible); }
    bool isCaretVisible() const { return isCaretVisible_; }
    /// The caret position nearest to a point in world space.
    std::size_t positionAt(Vec2 point) const;

private:
    void draw(DrawList& list, const DrawState& state) const override;
    const std::vector<TextLine>& lines() const;
    std::vector<TextLine> visiblePartOfLine() const;
    std::vector<TextLine> visibleLines() const;
    float widthOf(std::size_t from, std::size_t to) const;
    float linePitch() const { return style_.size * style_.lineHeight; }
    Font font() const { return {style_.size, style_.weight}; }

    TextStyle style_;
    bool isMultiLine_;
    std::string text_;
    std::size_t caret_ = 0;  ///< In bytes.
    bool isCaretVisible_ = false;
    mutable std::optional<std::vector<TextLine>> lines_;
    mutable Vec2 laidOutIn_;
    mutable std::size_t scroll_ = 0;  ///< The characters, or lines, that lie before the view.
};

}  // namespace vantorra
