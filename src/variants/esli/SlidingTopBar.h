#pragma once

#include <optional>

#include "platform/engine/Tweens.h"

namespace vantorra {

class IconButton;
class TableTopBar;
class Ui;
struct TableGeometry;

/// Slides the top bar off the declarer's open row, and lets him pull it back with the button "topBarBtn".
/// The stake stays behind, in view.
class SlidingTopBar : public Node {
public:
    /// The stake and the button line up under `lineY`, in world space, while the bar is away.
    SlidingTopBar(NodeSetup setup, Ui& ui, TableTopBar& bar, const TableGeometry& geometry, float lineY);

    void MoveTopBarToReferancePos() { slide(true); }
    void MoveTopBarToFirstPos() { slide(false); }
    /// The stake follows the line when it moves `depth` below its place, and the button goes to `buttonY`, or back
    /// under the line.
    void lowerLine(float depth, std::optional<float> buttonY);
    /// The bar is back at once, and the button gone.
    void reset();

private:
    void slide(bool isAway);
    /// Moves everything to where the bar's state and the line's depth put it.
    void animate();

    TableTopBar& bar_;
    Node& stake_;
    const Vec2 topBarFirstPos;
    const Vec2 stakeFirstPos_;
    const Vec2 stakeAwayPos_;
    IconButton& topBarBtn;
    const float buttonY_;
    bool isAway_ = false;
    float depth_ = 0;
    std::optional<float> loweredButtonY_;
    Tweens tweens_{*this};
};

}  // namespace vantorra
