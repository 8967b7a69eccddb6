#pragma once

#include <functional>
#include <optional>

#include "account/OfflineCoins.h"
#include "lobby/wheel/UnconfirmedSpin.h"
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

/// The daily prize. A spin is first put on the backend's record, and pays, once, only when that is confirmed, or when
/// the next login finds it on record though the confirmation was lost. From then on the prize is the player's: if the
/// game ends before he collects, it is owed to him at his next login.
class WheelOfFortune {
public:
    WheelOfFortune(Ui& ui, Random& random, AccountDataScript& account);

    /// Opens the wheel for a new spin.
    void InitWheelOfFortune();
    /// Closes it; a prize that is on record is paid, collected or not.
    void close();
    /// For a table: an unspun wheel closes and stays due; a spun one stops, and pays as soon as it may.
    void makeWay();

    /// The two answers to the record of a spin.
    void PlayerDataSavedPrize();
    void OnPlayFabErrorLastPrize();
    /// At a login, once the record has been read: a spin of this player's that the backend kept, though its answer
    /// was lost, is owed to him.
    void settleUnconfirmedSpin();

    Dialog& wheelOfFortunePanel() const;

    WheelHooks hooks;

private:
    enum class Stage { Ready, Turning, Stopped };

    void ResetWheelOfFortune();
    void StartWheelOfFortune();
    void turn();
    void AfterFinishResultEvent();
    bool canGiveWheelBonus() const { return stage_ == Stage::Stopped && prize_; }
    void collect();
    void dismiss();

    Ui& ui_;
    Random& random_;
    AccountDataScript& account_;
    WheelPanel& panel_;
    NotificationPanel& connectionNotification_;
    Tasks tasks_;

    Stage stage_ = Stage::Ready;
    WheelSpin spin_;
    UnconfirmedSpin unconfirmed_;
    /// Set once this spin is on record.
    std::optional<CoinAdd> prize_;
};

}  // namespace vantorra
