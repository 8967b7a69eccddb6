#pragma once

namespace vantorra {

class MessageDialog;
class Ui;
struct ClientConfig;
struct Device;

/// The panels that a login can end in: an update that is offered or required, and a banned account.
class LoginNotices {
public:
    LoginNotices(Ui& ui, const Device& device, const ClientConfig& config);
    LoginNotices(const LoginNotices&) = delete;
    LoginNotices& operator=(const LoginNotices&) = delete;

    void offerUpdate();
    /// It stays: the player can go to the store, or leave the game.
    void requireUpdate();
    void showBanned();

    /// Opens the game's page in the store.
    void UpdateNow() const;
    MessageDialog& updateOffer() const { return updateGameVersionPanel_canResume; }

private:
    const Device& device_;
    const ClientConfig& config_;
    MessageDialog& updateGameVersionPanel_canResume;
    MessageDialog& updateGameVersionPanel_cannotResume;
    MessageDialog& youHaveBeenBannedPanel;
};

}  // namespace vantorra
