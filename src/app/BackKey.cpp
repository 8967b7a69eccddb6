/*
 * Turns a press of the back key into at most one step: dismiss a dialog that has no place in the
 * order, else close the first open panel, else act on the table, else ask whether to quit. Each
 * step reports whether it used the key, and the first that did ends the search. The map sorts
 * panels by `BackStep`, so the order in which they are added does not matter.
 */
#include "app/BackKey.h"

#include "account/ui/MessageDialog.h"
#include "account/ui/Ui.h"
#include "platform/device/Log.h"
#include "platform/engine/Engine.h"
#include "table/PhotonCommonGame.h"
#include "table/view/UIManagerIhaleliIhalesizEsli.h"

namespace vantorra {

BackKey::BackKey(Ui& ui, const Log& log, PhotonCommonGame& table, UIManagerIhaleliIhalesizEsli& tableScreen)
    : ui_(ui),
      table_(table),
      tableScreen_(tableScreen),
      quitAlert_(ui.add<MessageDialog>(Layer::Alerts, "quitAlert",
                                       DialogMessage{.title = verbatim("Vantorra Online"),
                                                     .text = "Çıkış yapmak istediğinize emin misiniz?",
                                                     .icon = "icons/exit",
                                                     .confirm = "Evet",
                                                     .onConfirm = [&ui] { ui.engine.quit(); },
                                                     .cancel = "Hayır",
                                                     .onCancel = [&log] { log.info("dismiss listener"); }})) {}

void BackKey::add(BackStep step, Dialog& dialog) {
    // The pointer lets `closeNotice` see that this dialog has a place in the order. Adding the
    // same step again replaces its panel.
    panels_[step] = {[&dialog] { return dialog.isOpen(); }, [&dialog] { dialog.dismiss(); }, &dialog};
}

void BackKey::add(BackStep step, std::function<bool()> isOpen, std::function<void()> close) {
    panels_[step] = {std::move(isOpen), std::move(close)};
}

void BackKey::press() {
    // The alert is a dialog without a place itself, so while it is up the next press meets it in
    // `closeNotice` first.
    if (!CheckIfAnyPanelIsOpen()) quitAlert_.open();
}

bool BackKey::CheckIfAnyPanelIsOpen() {
    return closeNotice() || closePanel() || leaveTable();
}

/// A dialog without a place in the order lies over the others, so it goes first.
bool BackKey::closeNotice() {
    Dialog* top = ui_.topDialog();
    if (!top) return false;
    if (std::ranges::any_of(panels_, [top](const auto& entry) { return entry.second.dialog == top; })) return false;
    // A message that has to stay is passed over, and the key goes on to the panels and the table.
    if (const auto* message = dynamic_cast<MessageDialog*>(top); message && message->staysOpen()) return false;
    ui_.sound.PlayButtonClickSound();
    top->dismiss();
    return true;
}

bool BackKey::closePanel() {
    // The lowest step wins, not the panel in front: with settings and chat both open, settings
    // closes first.
    const auto open = std::ranges::find_if(panels_, [](const auto& entry) { return entry.second.isOpen(); });
    if (open == panels_.end()) return false;
    if (open->first != BackStep::languageSelectionPanel) ui_.sound.PlayButtonClickSound();
    open->second.close();
    return true;
}

bool BackKey::leaveTable() {
    if (!tableScreen_.isOpen()) return false;
    if (tableScreen_.finish().isMatchEndOpen()) {
        ui_.sound.PlayButtonClickSound();
        table_.onBackToLobbyButtonClick();
    } else if (!tableScreen_.notices().isAskingToLeave()) {
        table_.onBackToLobbyButtonClick();
    } else if (tableScreen_.finish().isDealEndOpen()) {
        tableScreen_.notices().stopAskingToLeave();
    }
    // True even when no branch applied, as when the question is already up in mid-deal, so the
    // quit alert does not open over the table.
    return true;
}

}  // namespace vantorra
