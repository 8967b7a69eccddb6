#pragma once

#include <string_view>
#include <variant>
#include <vector>

#include "platform/engine/Graphic.h"
#include "platform/engine/TextMetrics.h"

namespace vantorra {

/// What a node inherits from the tree as it is drawn.
struct DrawState {
    Transform transform;  ///< From the node's space to screen pixels.
    Vec2 size;            ///< In the node's units.
    Color color;
    Rect clip;  ///< In screen pixels.

    bool isOnScreen() const { return transform.bounds(size).overlaps(clip); }
};

struct Sprite {
    std::string_view asset;
    const std::shared_ptr<const Picture>* picture;  ///< Never null, though what it points to may be.
    const ImageStyle* style;
};

/// One line of text, centred on the origin.
struct Glyphs {
    std::string_view text;
    Font font;
};

struct DrawItem {
    DrawState state;
    std::variant<const BoxStyle*, Sprite, Glyphs> content;
    float fillAmount = 1;
    FillMode fillMode = FillMode::Horizontal;
};

/// All that can be seen of a scene, back to front.
class DrawList {
public:
    void rebuild(const Node& root, const Transform& worldToScreen, Vec2 screenSize);
    /// What the scene's hidden parts (inactive nodes, and those faded out or moved off the screen with them) would
    /// show if they came in at rest, so that their art can be made before they do. Only valid for making art.
    void rebuildHidden(const Node& root, const Transform& worldToScreen);
    /// Multiplies `color` in, and leaves out what would not show.
    void add(DrawItem item, Color color);
    void addLine(const DrawState& state, const Glyphs& line, Vec2 centre, float width, Color color);

    const std::vector<DrawItem>& items() const { return items_; }

private:
    void visit(const Node& node, const DrawState& parent, float parentAlpha);

    std::vector<DrawItem> items_;
    /// While rebuilding the hidden parts: whether the node being visited is one.
    bool isInHidden_ = false;
    bool keepsOnlyHidden_ = false;
};

}  // namespace vantorra
