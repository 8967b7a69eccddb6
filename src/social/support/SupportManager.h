#pragma once

#include "platform/services/Reply.h"

namespace vantorra {

class AccountDataScript;
class BusyOverlay;
class Caption;
class Clock;
class CloudClient;
class FireBaseManager;
class MessageDialog;
class Preferences;
class SupportForm;
class Ui;
struct Device;
struct SupportMail;

/// Lets the player write to support: one checked message in three hours from a device.
class SupportManager {
public:
    SupportManager(Ui& ui, AccountDataScript& account, CloudClient& cloud, FireBaseManager& firebase,
                   Preferences& preferences, const Clock& clock, const Device& device);

    /// Opens the form, or says that the last message is too recent.
    void CheckLastSendedMessageDate();
    /// A logout: the next player must not find this one's address or words.
    void ClearEmail();

    SupportForm& form() const { return form_; }
    MessageDialog& badWordsWarningPanel() const { return badWordsWarning_; }

private:
    bool isLastMessageRecent() const;
    void SendMail();
    /// Empty for a form that is in order.
    Caption refusal() const;
    void SendSupportMail();
    SupportMail composeMail() const;
    void onSent();

    Ui& ui_;
    AccountDataScript& account_;
    CloudClient& cloud_;
    Preferences& preferences_;
    const Clock& clock_;
    const Device& device_;
    SupportForm& form_;
    MessageDialog& notice_;
    MessageDialog& badWordsWarning_;
    BusyOverlay& busy_;
    Lifetime lifetime_;
};

}  // namespace vantorra
