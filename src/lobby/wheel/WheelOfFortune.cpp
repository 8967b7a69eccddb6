/*
 * Runs one daily spin through its stages, ready, turning and stopped, and pays its coins. Starting
 * a spin sends its record and notes the spin in the unconfirmed store before the disc moves. The
 * backend's answer and the end of the turning may come in either order, and collecting needs both.
 * close() is where a confirmed prize held here is paid, and it brings the wheel back to its ready
 * stage.
 */
#include "lobby/wheel/WheelOfFortune.h"

#include "account/AccountDataScript.h"
#include "account/ui/NotificationPanel.h"
#include "account/ui/Ui.h"
#include "lobby/wheel/WheelPanel.h"
#include "platform/device/Random.h"

namespace vantorra {
namespace {

constexpr auto spinTask = "spin";
constexpr Seconds reminderDelay = 1s;

}  // namespace

WheelOfFortune::WheelOfFortune(Ui& ui, Random& random, AccountDataScript& account)
    : ui_(ui),
      random_(random),
      account_(account),
      panel_(ui.add<WheelPanel>(
          Layer::Dialogs, "wheelOfFortunePanel", [this] { StartWheelOfFortune(); },
          [this] { AfterFinishResultEvent(); })),
      connectionNotification_(ui.add<NotificationPanel>(
          Layer::Banners, "checkConnectionNotification",
          BannerLook{.text = "Bağlantınızı kontrol edin", .icon = "icons/offline", .waitTime = 4s})),
      tasks_(ui.engine),
      unconfirmed_(account.encrypted) {
    panel_.onDismiss = [this] { dismiss(); };
    ui.fades.addPanel(FadePanel::PrizeWheel, {panel_});
}

Dialog& WheelOfFortune::wheelOfFortunePanel() const {
    return panel_;
}

void WheelOfFortune::InitWheelOfFortune() {
    // The five starting speeds carry the disc nearly fixed distances: from one resting place, most slices never win.
    spin_.angle = random_.range(0.0f, fullTurn);
    // The reset zeroes the speed, so it must come before showSpin() for the ring to get its
    // resting beat.
    ResetWheelOfFortune();
    panel_.showSpin(spin_);
    panel_.showReady();
    panel_.open();
    ui_.fades.OnEnableEvent(FadePanel::PrizeWheel);
}

void WheelOfFortune::ResetWheelOfFortune() {
    stage_ = Stage::Ready;
    spin_.rotationspeed = 0;
    tasks_.stop(spinTask);
    ui_.sound.StopWheelSpinSound();
}

void WheelOfFortune::StartWheelOfFortune() {
    if (stage_ != Stage::Ready) return;
    stage_ = Stage::Turning;
    account_.record.SaveLastLoginTime(account_.profile.LAST_LOGIN_TIME);
    spin_.start(random_);
    unconfirmed_.remember(account_.profile.PLAYFAB_ID, account_.profile.LAST_LOGIN_TIME, spin_.outcome());
    tasks_.restart(spinTask).eachFixedStep([this] { turn(); });
    panel_.showStarted();
    ui_.sound.PlayWheelSpinSound();
}

void WheelOfFortune::turn() {
    spin_.step();
    panel_.showSpin(spin_);
    if (spin_.isTurning()) return;
    stage_ = Stage::Stopped;
    tasks_.stop(spinTask);
    panel_.showResult(prizeAt(spin_.angle));
    tasks_.after(reminderDelay, [this] { hooks.PostDailyPrizeWheelNotification(); });
}

// Confirms the spin's record. outcome() gives the same coins whether the disc still turns or has
// stopped, so the prize matches what remember() stored. An answer that comes after the wheel has
// closed is passed over, and the stored spin stays for settleUnconfirmedSpin(). The prize is
// promised before the stored spin is forgotten, so that at no moment is it missing from both.
void WheelOfFortune::PlayerDataSavedPrize() {
    // A new account's first record is confirmed too, without any spin.
    if (stage_ == Stage::Ready || prize_) return;
    const CoinAdd prize = UnconfirmedSpin::prizeOf(account_.profile.LAST_LOGIN_TIME, spin_.outcome());
    prize_ = account_.promiseCoins(prize.coins, prize.key);
    unconfirmed_.forget(account_.profile.PLAYFAB_ID);
}

void WheelOfFortune::settleUnconfirmedSpin() {
    const PlayerProfile& profile = account_.profile;
    const auto prize = unconfirmed_.takeIfRecorded(profile.PLAYFAB_ID, profile.LAST_PRIZE_TIME);
    if (!prize) return;
    account_.payPromisedCoins(*prize);
    hooks.showEarnedCoins(prize->coins);
}

void WheelOfFortune::AfterFinishResultEvent() {
    if (!canGiveWheelBonus()) return;
    collect();
    hooks.OnWheelOfFortuneClosed();
}

void WheelOfFortune::collect() {
    ui_.sound.PlayCoinFallSound();
    hooks.showEarnedCoins(prize_->coins);
    close();
}

void WheelOfFortune::dismiss() {
    if (stage_ != Stage::Ready) return AfterFinishResultEvent();
    close();
    hooks.OnWheelOfFortuneClosed();
}

void WheelOfFortune::close() {
    // The prize is emptied as it is taken, so a second close pays nothing.
    if (const auto prize = std::exchange(prize_, std::nullopt)) account_.payPromisedCoins(*prize);
    ResetWheelOfFortune();
    panel_.SendItDown();
}

void WheelOfFortune::makeWay() {
    // A turning disc is run to its stop within this call. If the record is still unconfirmed the
    // prize can't be collected yet, so the panel opens again and waits.
    if (stage_ == Stage::Ready) return close();
    while (stage_ == Stage::Turning) turn();
    if (canGiveWheelBonus()) return collect();
    // Other panels may have been swept away, and this one with them.
    panel_.open();
}

// The stored spin is kept, since the record may have arrived although an error came back.
void WheelOfFortune::OnPlayFabErrorLastPrize() {
    close();
    connectionNotification_.show();
}

}  // namespace vantorra
