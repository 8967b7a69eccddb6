#pragma once

#include <functional>

#include "lobby/wheel/WheelSpin.h"
#include "platform/engine/Tasks.h"

namespace vantorra {

class AccountDataScript;
class Dialog;
class NotificationPanel;
class Ui;
class WheelPanel;

struct WheelHooks {
    std::function<void()> PostDailyPrizeWheelNotification = [] {};
    /// The "+N" that flies to the balance.
    std::function<void(int coins)> showEarnedCoins = [](int) {};
    /// The player has closed the wheel, with or without a prize: the special offer opens if one is running.
    std::function<void()> OnWheelOfFortuneClosed = [] {};
};

/// The daily prize. A spin is first put on the backend's record, and pays, once, only when that is confirmed. From
/// then on the player's only way out of the wheel is to collect.
class WheelOfFortune {
public:
    WheelOfFortune(Ui& ui, Random& random, AccountDataScript& account);

    /// Opens the wheel for a new spin.
    void InitWheelOfFortune();
    /// Closes it and drops its spin.
    void close();
    /// Closes it unless it has been spun; the prize then stays due.
    void makeWay();

    /// The two answers to the record of a spin.
    void PlayerDataSavedPrize() { canGiveWheelBonus_ = true; }
    void OnPlayFabErrorLastPrize();

    Dialog& wheelOfFortunePanel() const;

    WheelHooks hooks;

private:
    enum class Stage { Ready, Turning, Stopped };

    void ResetWheelOfFortune();
    void StartWheelOfFortune();
    void turn();
    void AfterFinishResultEvent();
    void dismiss();

    Ui& ui_;
    Random& random_;
    AccountDataScript& account_;
    WheelPanel& panel_;
    NotificationPanel& connectionNotification_;
    Tasks tasks_;

    Stage stage_ = Stage::Ready;
    WheelSpin spin_;
    bool canGiveWheelBonus_ = false;
};

}  // namespace vantorra
