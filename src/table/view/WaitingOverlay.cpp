#include "table/view/WaitingOverlay.h"

#include "account/ui/Buttons.h"
#include "account/ui/Effects.h"
#include "account/ui/Ui.h"
#include "table/view/TableGeometry.h"
#include "table/view/TableViewHooks.h"

namespace vantorra {
namespace {

constexpr float kShade = 132.0f / 255;
constexpr Seconds kClosingTime = 300ms;
constexpr Place kSpinner{{0, -120}, {104, 104}};
constexpr Place kStatus{{0, 0}, {400, 110}};
constexpr Place kButton{{0, 130}, {380, 90}};

Node& addBackdrop(Node& overlay, Vec2 centre) {
    overlay.add<Box>("Shade", fillParent(), BoxStyle{.fill = theme::black.withAlpha(kShade)});
    Node& middle = overlay.add("Middle", {.at = centre});
    middle.add<Spinner>("Spinner", kSpinner);
    return middle;
}

}  // namespace

WaitingOverlay::WaitingOverlay(NodeSetup setup, Ui& ui, const TableViewHooks& hooks, const TableGeometry& geometry)
    : Node(std::move(setup)),
      ui_(ui),
      middle_(addBackdrop(*this, geometry.centre)),
      countdown_(middle_.add<Text>("Countdown", kSpinner, "", theme::sized(theme::valueText, 36))),
      roomStatusText(middle_.add<Label>("roomStatusText", kStatus, ui, Caption{}, theme::wrapped(theme::valueText))),
      InviteFriendButton(middle_.add<TextButton>("InviteFriendButton", kButton, ui, ButtonKind::Secondary,
                                                 "table.inviteFriend", [&hooks] { hooks.onInviteClicked(); })),
      StartGameButton(middle_.add<TextButton>("StartGameButton", kButton, ui, ButtonKind::Primary, "table.startGame",
                                              [&hooks] { hooks.onStartGameButtonClicked(); })) {
    ui.fades.addPanel(FadePanel::WaitingForPlayers, {.belongsPanel = *this, .closingFadeTime = kClosingTime});
}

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

void WaitingOverlay::showCountdown(std::optional<int> seconds) {
    countdown_.setText(seconds ? std::to_string(*seconds) : "");
}

void WaitingOverlay::showStartButton() {
    showCountdown({});
    InviteFriendButton.setActive(false);
    StartGameButton.setActive(true);
}

void WaitingOverlay::close() {
    ui_.fades.OnDisableEvent(FadePanel::WaitingForPlayers);
}

}  // namespace vantorra
