#pragma once

#include "account/ui/PanelAnimator.h"

namespace vantorra {

/// A framed sliding panel that only the game closes: unlike a dialog, it has no cross and ignores the back key.
class TablePanel : public PanelAnimator {
public:
    TablePanel(NodeSetup setup, Vec2 contentSize, const PanelMotion& motion);
};

}  // namespace vantorra
