#include "login/LoginNotices.h"

#include "account/ui/MessageDialog.h"
#include "account/ui/Ui.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/services/ClientConfig.h"

namespace vantorra {

LoginNotices::LoginNotices(Ui& ui, const Device& device, const ClientConfig& config)
    : device_(device),
      config_(config),
      updateGameVersionPanel_canResume(ui.add<MessageDialog>(Layer::Alerts, "updateGameVersionPanel_canResume",
                                                             DialogMessage{.title = "login.newVersion",
                                                                           .text = "login.updateOffered",
                                                                           .icon = "icons/download",
                                                                           .confirm = sceneKey::update,
                                                                           .onConfirm = [this] { UpdateNow(); },
                                                                           .cancel = "login.later"})),
      updateGameVersionPanel_cannotResume(ui.add<MessageDialog>(Layer::Alerts, "updateGameVersionPanel_cannotResume",
                                                                DialogMessage{.title = "login.newVersion",
                                                                              .text = "login.updateRequired",
                                                                              .icon = "icons/download",
                                                                              .confirm = sceneKey::update,
                                                                              .onConfirm = [this] { UpdateNow(); },
                                                                              .cancel = sceneKey::exit,
                                                                              .onCancel = [&ui] { ui.engine.quit(); },
                                                                              .staysOpen = true})),
      youHaveBeenBannedPanel(ui.add<MessageDialog>(Layer::Alerts, "youHaveBeenBannedPanel",
                                                   DialogMessage{.text = "login.banned", .icon = "icons/block"})) {}

void LoginNotices::offerUpdate() {
    updateGameVersionPanel_canResume.open();
}

void LoginNotices::requireUpdate() {
    updateGameVersionPanel_cannotResume.open();
}

void LoginNotices::showBanned() {
    youHaveBeenBannedPanel.open();
}

void LoginNotices::UpdateNow() const {
    device_.openUrl(device_.platform == Platform::Ios ? config_.IOS_APP_LINK : config_.ANDROID_APP_LINK);
}

}  // namespace vantorra
