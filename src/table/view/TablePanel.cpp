/*
 * Lays a stretched shadow and then an input-blocking frame into the sliding content, so whatever a
 * derived panel adds later comes after both.
 */
#include "table/view/TablePanel.h"

#include "account/ui/Theme.h"

namespace vantorra {

TablePanel::TablePanel(NodeSetup setup, Vec2 contentSize, const PanelMotion& motion)
    : PanelAnimator(std::move(setup), contentSize, motion) {
    content().add<Box>("Shadow", {.at = {0, 10}, .size = {28, 28}, .stretch = Stretch::Both}, theme::shadowBox);
    content().add<Box>("Frame", fillParent(), theme::dialogBox).setBlocksInput(true);
}

}  // namespace vantorra
