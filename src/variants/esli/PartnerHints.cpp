/*
 * Builds two text notices and two arrows, transparent and inactive at first, and shows them on
 * request. What is shown goes through fadeIn, which also records the node in open_; closeAll
 * empties that list and fades out what it held. The arrows also run an endless tween between two
 * points. Because fadeIn kills the node's earlier tweens, it has to come before that loop is
 * started.
 */
#include "variants/esli/PartnerHints.h"

#include "account/ui/Label.h"
#include "table/view/Balloons.h"
#include "variants/esli/DummyColumn.h"
#include "variants/esli/DummyRow.h"

namespace vantorra {
namespace {

constexpr Seconds fadeTime = 200ms;
constexpr Seconds arrowFadeInTime = 300ms;
constexpr Seconds bobTime = 500ms;
constexpr float bobHeight = 14;

constexpr Vec2 noticeSize{480, 46};
constexpr Vec2 arrowSize{52, 52};
constexpr float noticeAboveOwnSeat = 72;
constexpr float noticeBelowRow = 124;
// From the notice's middle to the arrow's: 240 + 36 = 276. Half the arrow is 26, so a gap of 10 is
// left between them.
constexpr float arrowBesideNotice = noticeSize.x / 2 + 36;
/// From the open column's edge to the arrow's middle.
constexpr float arrowBesideColumn = arrowSize.x / 2 + 10;
constexpr float towardsRight = 90;

Node& hidden(Node& hint) {
    hint.setTag(tableNoticeTag);
    hint.setAlpha(0);
    hint.setActive(false);
    return hint;
}

Node& addNotice(Node& parent, std::string name, float y, Ui& ui, Caption text) {
    auto& pill = parent.add<Box>(std::move(name), {{0, y}, noticeSize}, theme::goldBox);
    pill.add<Label>("Message", {.size = {-28, 0}, .stretch = Stretch::Both}, ui, std::move(text),
                    theme::colored(theme::sized(theme::valueText, 23), theme::ink));
    return hidden(pill);
}

Node& addArrow(Node& parent, std::string name) {
    return hidden(
        parent.add<Image>(std::move(name), {.size = arrowSize}, "icons/arrow-up", ImageStyle{.color = theme::gold}));
}

}  // namespace

// yourTurnPos_ is read from a notice built just before it, so the declaration order of the members
// matters. The geometry is kept by reference and has to outlive this node.
PartnerHints::PartnerHints(NodeSetup setup, Ui& ui, const TableGeometry& geometry)
    : Node(std::move(setup)),
      geometry_(geometry),
      playerEsNotification(addNotice(*this, "playerEsNotification",
                                     geometry.pictures[Slot::Bottom].y - noticeAboveOwnSeat, ui,
                                     "table.partnerPlaysForYou")),
      playerEsNotification_YourTurn(addNotice(*this, "playerEsNotification_YourTurn",
                                              DummyRow::bottom(geometry) + noticeBelowRow, ui, "table.playForPartner")),
      yourTurnPos_(playerEsNotification_YourTurn.position()),
      playerEsArrow(addArrow(*this, "playerEsArrow")),
      sideArrow_(addArrow(*this, "esliArrow")) {}

void PartnerHints::OpenPlayerEsNotification() {
    fadeIn(playerEsNotification, fadeTime);
}

void PartnerHints::OpenPlayerEsNotificationYourTurn(float depth) {
    // Counts from the stored place, not the current one, so that repeated calls do not add their
    // depths up.
    playerEsNotification_YourTurn.setPosition(yourTurnPos_ + Vec2{0, depth});
    fadeIn(playerEsNotification_YourTurn, fadeTime);
    fadeIn(playerEsArrow, arrowFadeInTime);
    // Starts 7 below the notice's middle and rises by 14, so the arrow swings evenly about it.
    bob(playerEsArrow, playerEsNotification_YourTurn.position() + Vec2{-arrowBesideNotice, bobHeight / 2});
}

void PartnerHints::pointAtDummyCards(Slot dummy) {
    const Vec2 edge = DummyColumn::innerEdge(geometry_, dummy);
    const float outwards = edge.x < geometry_.centre.x ? -1.0f : 1.0f;
    sideArrow_.setRotation(outwards * towardsRight);
    fadeIn(sideArrow_, fadeTime);
    // For an edge right of the centre the arrow starts with its middle 26 + 10 = 36 to the left of
    // it, and swings 14 to the right and back. On the other side the signs turn round.
    const Vec2 from = edge - Vec2{outwards * arrowBesideColumn, 0};
    sideArrow_.setPosition(from);
    tweens_.play(moveXTo(sideArrow_, from.x + outwards * bobHeight, bobTime))
        .append(moveXTo(sideArrow_, from.x, bobTime))
        .loop();
}

void PartnerHints::closeAll() {
    // The list is empty afterwards, so a second call does nothing. A hint that was opened twice is
    // in it twice, and merely starts its fade again.
    for (Node* hint : std::exchange(open_, {})) {
        hint->killTweens();
        tweens_.play(fadeTo(*hint, 0, fadeTime)).then([hint] { hint->setActive(false); });
    }
}

void PartnerHints::fadeIn(Node& hint, Seconds duration) {
    open_.push_back(&hint);
    // Also stops a fade-out still under way, whose end would switch the reopened hint off.
    hint.killTweens();
    hint.setActive(true);
    tweens_.play(fadeTo(hint, 1, duration));
}

void PartnerHints::bob(Node& arrow, Vec2 from) {
    arrow.setPosition(from);
    tweens_.play(moveYTo(arrow, from.y - bobHeight, bobTime)).append(moveYTo(arrow, from.y, bobTime)).loop();
}

}  // namespace vantorra
