#pragma once

#include "account/ui/Dialog.h"
#include "platform/engine/Tasks.h"

namespace vantorra {

class CoinAmount;
class TextButton;
struct WheelSpin;

/// The prize wheel as the player sees it: the disc under its pointer, the ring of lights, the result and the buttons.
class WheelPanel : public Dialog {
public:
    WheelPanel(NodeSetup setup, Ui& ui, std::function<void()> onStart, std::function<void()> onCollect);

    /// The three stages, in their order. Only the first has the cross.
    void showReady();
    void showStarted();
    void showResult(int coins);

    void showSpin(const WheelSpin& spin);

private:
    void shownChanged(bool isShown) override;
    void buildWheel(Ui& ui);
    void animateRing(float seconds);

    Node& closeButton_;
    Node* disc_ = nullptr;
    Node* innerRing_ = nullptr;
    Label& hint_;
    TextButton& startButton_;
    Node& result_;
    CoinAmount* resultAmount_ = nullptr;
    Tasks tasks_{*this};
    Tweens fades_{*this};

    /// Both in seconds: how long a beat of the ring lasts, and how much of this one has passed.
    float ringBeat_ = 0;
    float ringTime_ = 0;
    bool doesRingStep_ = false;
};

}  // namespace vantorra
