#pragma once

#include <functional>
#include <string>

#include "account/ui/Buttons.h"
#include "account/ui/Dialog.h"

namespace vantorra {

class CoinAmount;
struct OfferTerms;

/// The lobby's strip with the offer's rate and its "Countdown". It starts switched off.
class OfferBadge : public ClickButton {
public:
    OfferBadge(NodeSetup setup, Ui& ui, std::function<void()> onClick);

    void InitDiscountWarning(const OfferTerms& terms);
    void CloseDiscountWarningPanel();
    /// A pulse, which shows where the closed offer can be found again.
    void AnimateDiscountParent();
    void showRemaining(std::string time) { countdown_->setText(std::move(time)); }

private:
    const Ui& ui_;
    Label* rate_;
    Text* countdown_;
    Tweens tweens_{*this};
};

/// The offer in full, with the button "Buy".
class OfferPanel : public Dialog {
public:
    OfferPanel(NodeSetup setup, Ui& ui, std::function<void()> buy);

    void InitDiscountPanelVariables(const OfferTerms& terms);
    void showRemaining(std::string time) { countdown_->setText(std::move(time)); }

private:
    const Ui& ui_;
    Label* rate_;
    CoinAmount* coins_;
    Text* oldPrice_;
    Box* strike_;
    Text* price_;
    Text* countdown_;
};

}  // namespace vantorra
