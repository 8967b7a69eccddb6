#pragma once

#include "account/ui/Label.h"
#include "platform/engine/Tweens.h"

namespace vantorra {

class Dialog;

/// How the player learns that coins have come: the notice, and the "+N" that floats away from his balance.
class CoinRewards {
public:
    explicit CoinRewards(Ui& ui);

    void showNotice(Caption text);
    /// The "+N".
    void OnInAppPurchaseResult(int coins);

private:
    Ui& ui_;
    Dialog& notice_;
    Label* noticeText_;
    Node& flyIn_;
    Text& flyInText_;
    Tweens tweens_;
};

}  // namespace vantorra
