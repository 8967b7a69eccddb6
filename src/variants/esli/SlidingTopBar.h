#pragma once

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
    /// The bar is back at once, and the button gone.
    void reset();

private:
    void slide(bool isAway);

    TableTopBar& bar_;
    Node& stake_;
    const Vec2 topBarFirstPos;
    const Vec2 stakeFirstPos_;
    const Vec2 stakeAwayPos_;
    IconButton& topBarBtn;
    bool isAway_ = false;
    Tweens tweens_{*this};
};

}  // namespace vantorra
