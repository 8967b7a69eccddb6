/*
 * Covers the table with a shade, a spinner and a status line while it waits, and shows at most one
 * of two buttons once opened. Opening resets everything to the invitation stage; the countdown and
 * the start button are then switched on as the wait goes on. Visibility itself is left to the
 * fades of `Ui`.
 */
#include "table/view/WaitingOverlay.h"

#include "account/ui/Buttons.h"
#include "account/ui/Effects.h"
#include "account/ui/Ui.h"
#include "table/view/TableGeometry.h"
#include "table/view/TableViewHooks.h"

namespace vantorra {
namespace {

constexpr float shade = 132.0f / 255;
constexpr Seconds closingTime = 300ms;
constexpr Place spinner{{0, -120}, {104, 104}};
constexpr Place status{{0, 0}, {400, 110}};
// Both buttons use this place, so the two must never be active together.
constexpr Place button{{0, 130}, {380, 90}};

// The shade is added first and lies under the rest. What is added to the returned node is placed
// from the table's centre, not the screen's.
Node& addBackdrop(Node& overlay, Vec2 centre) {
    overlay.add<Box>("Shade", fillParent(), BoxStyle{.fill = theme::black.withAlpha(shade)});
    Node& middle = overlay.add("Middle", {.at = centre});
    middle.add<Spinner>("Spinner", spinner);
    return middle;
}

}  // namespace

WaitingOverlay::WaitingOverlay(NodeSetup setup, Ui& ui, const TableViewHooks& hooks, const TableGeometry& geometry)
    : Node(std::move(setup)),
      ui_(ui),
      middle_(addBackdrop(*this, geometry.centre)),
      countdown_(middle_.add<Text>("Countdown", spinner, "", theme::sized(theme::valueText, 36))),
      roomStatusText(middle_.add<Label>("roomStatusText", status, ui, Caption{}, theme::wrapped(theme::valueText))),
      InviteFriendButton(middle_.add<TextButton>("InviteFriendButton", button, ui, ButtonKind::Secondary,
                                                 "table.inviteFriend", [&hooks] { hooks.onInviteClicked(); })),
      StartGameButton(middle_.add<TextButton>("StartGameButton", button, ui, ButtonKind::Primary, "table.startGame",
                                              [&hooks] { hooks.onStartGameButtonClicked(); })) {
    ui.fades.addPanel(FadePanel::WaitingForPlayers, {.belongsPanel = *this, .closingFadeTime = closingTime});
}

// Sets every part anew before the fade starts, so that no countdown or start button of an earlier
// wait shows up again.
void WaitingOverlay::open(std::string roomStatus, bool isInvitationButton) {
    showStatus(std::move(roomStatus));
    showCountdown({});
    InviteFriendButton.setActive(isInvitationButton);
    StartGameButton.setActive(false);
    ui_.fades.OnEnableEvent(FadePanel::WaitingForPlayers);
}

void WaitingOverlay::showStatus(std::string roomStatus) {
    roomStatusText.setCaption(textKey(std::move(roomStatus)));
}

// No value empties the text, whereas 0 is shown as "0".
void WaitingOverlay::showCountdown(std::optional<int> seconds) {
    countdown_.setText(seconds ? std::to_string(*seconds) : "");
}

void WaitingOverlay::showStartButton() {
    showCountdown({});
    InviteFriendButton.setActive(false);
    StartGameButton.setActive(true);
}

// Only starts the fade; the texts and buttons keep their state, so nothing changes while the
// overlay is fading out.
void WaitingOverlay::close() {
    ui_.fades.OnDisableEvent(FadePanel::WaitingForPlayers);
}

}  // namespace vantorra
