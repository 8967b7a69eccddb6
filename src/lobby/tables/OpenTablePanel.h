#pragma once

#include <vector>

#include "account/ChangeSignal.h"
#include "account/ui/Dialog.h"
#include "lobby/TableTerms.h"

namespace vantorra {

class AccountDataScript;
class ChoiceRow;
class ModeRow;
class StepperRow;

/// The dialog in which a player sets the terms of his own table.
class OpenTablePanel : public Dialog {
public:
    OpenTablePanel(NodeSetup setup, Ui& ui, AccountDataScript& account, std::function<void()> onCreate);

    /// The lowest stake, one deal, public, and chat as in the player's settings.
    void reset(GameMode mode);
    TableTerms terms() const;

private:
    void offerStakes();
    void SetIsPrivateOnRoom(bool isPrivate);
    void SetChatOnRoom(bool isEnabled);

    const Ui& ui_;
    const AccountDataScript& account_;
    ModeRow& mode_;
    ChoiceRow& stake_;
    ChoiceRow& deals_;
    StepperRow& privacy_;
    StepperRow& chat_;

    /// What `stake_` steps through.
    std::vector<int> stakes_;
    bool isPrivateRoom_ = false;
    bool isChatEnabled_ = true;
    Subscription balanceWatch_;
};

}  // namespace vantorra
