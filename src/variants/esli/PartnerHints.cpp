#include "variants/esli/PartnerHints.h"

#include "account/ui/Label.h"
#include "variants/esli/DummyRow.h"

namespace vantorra {
namespace {

constexpr Seconds kFadeTime = 200ms;
constexpr Seconds kArrowFadeInTime = 300ms;
constexpr Seconds kBobTime = 500ms;
constexpr float kBobHeight = 14;

constexpr Vec2 kNoticeSize{480, 46};
constexpr Vec2 kArrowSize{52, 52};
constexpr float kNoticeAboveOwnSeat = 72;
constexpr float kNoticeBelowRow = 124;
constexpr float kArrowBesideNotice = kNoticeSize.x / 2 + 36;
constexpr float kArrowBelowSeat = 204;

Node& hidden(Node& hint) {
    hint.setAlpha(0);
    hint.setActive(false);
    return hint;
}

Node& addNotice(Node& parent, std::string name, float y, Ui& ui, Caption text) {
    auto& pill = parent.add<Box>(std::move(name), {{0, y}, kNoticeSize}, theme::goldBox);
    pill.add<Label>("Message", {.size = {-28, 0}, .stretch = Stretch::Both}, ui, std::move(text),
                    theme::colored(theme::sized(theme::valueText, 23), theme::ink));
    return hidden(pill);
}

Node& addArrow(Node& parent, std::string name) {
    return hidden(
        parent.add<Image>(std::move(name), {.size = kArrowSize}, "icons/arrow-up", ImageStyle{.color = theme::gold}));
}

}  // namespace

PartnerHints::PartnerHints(NodeSetup setup, Ui& ui, const TableGeometry& geometry)
    : Node(std::move(setup)),
      geometry_(geometry),
      playerEsNotification(addNotice(*this, "playerEsNotification",
                                     geometry.pictures[Slot::Bottom].y - kNoticeAboveOwnSeat, ui,
                                     "table.partnerPlaysForYou")),
      playerEsNotification_YourTurn(addNotice(*this, "playerEsNotification_YourTurn",
                                              DummyRow::bottom(geometry) + kNoticeBelowRow, ui,
                                              "table.playForPartner")),
      playerEsArrow(addArrow(*this, "playerEsArrow")),
      sideArrow_(addArrow(*this, "esliArrow")) {}

void PartnerHints::OpenPlayerEsNotification() {
    fadeIn(playerEsNotification, kFadeTime);
}

void PartnerHints::OpenPlayerEsNotificationYourTurn() {
    fadeIn(playerEsNotification_YourTurn, kFadeTime);
    fadeIn(playerEsArrow, kArrowFadeInTime);
    bob(playerEsArrow, playerEsNotification_YourTurn.position() + Vec2{-kArrowBesideNotice, kBobHeight / 2});
}

void PartnerHints::pointAtDeclarer(Slot declarer) {
    fadeIn(sideArrow_, kFadeTime);
    bob(sideArrow_, geometry_.pictures[declarer] + Vec2{0, kArrowBelowSeat});
}

void PartnerHints::closeAll() {
    for (Node* hint : std::exchange(open_, {})) {
        hint->killTweens();
        tweens_.play(fadeTo(*hint, 0, kFadeTime)).then([hint] { hint->setActive(false); });
    }
}

void PartnerHints::fadeIn(Node& hint, Seconds duration) {
    open_.push_back(&hint);
    hint.killTweens();
    hint.setActive(true);
    tweens_.play(fadeTo(hint, 1, duration));
}

void PartnerHints::bob(Node& arrow, Vec2 from) {
    arrow.setPosition(from);
    tweens_.play(moveYTo(arrow, from.y - kBobHeight, kBobTime)).append(moveYTo(arrow, from.y, kBobTime)).loop();
}

}  // namespace vantorra
