/*
 * Answers the room client's connection events and the app's pauses, and decides whether to connect
 * again or to log the player out. A failed attempt waits half a second and then goes through
 * `onDisconnected`, the same path as a lost connection, until the retries are spent and
 * `isMaxCallFinished` holds back further attempts. A login or an arrival on the master server
 * clears that flag. `tasks_` carries the delayed retry and the ping check, while `LobbyState`
 * tells whether a table must be left as well.
 */
#include "lobby/LobbyConnection.h"

#include "account/AccountDataScript.h"
#include "account/FireBaseManager.h"
#include "lobby/LobbyHooks.h"
#include "lobby/LobbyState.h"
#include "lobby/view/LobbyNotices.h"
#include "platform/services/RoomClient.h"
#include "table/PhotonCommonGame.h"

namespace vantorra {
namespace {

// Failures 1 to 10 each lead to another attempt; the eleventh sets the counter back to 0 and logs
// the player out.
constexpr int max_Call_For_Reconnect = 10;
constexpr auto retryDelay = 500ms;
constexpr auto firstPingCheck = 100ms;
constexpr auto pingCheckPeriod = 10s;
constexpr auto slowPing = 800ms;
constexpr auto pauseThatEndsLogin = 2h;

constexpr auto retryTask = "InvokeOnDisconnectedFromPhoton";
constexpr auto noConnectionText = "Bağlantınızı kontrol edin";
constexpr auto serviceFullText =
    "TEŞEKKÜRLER! Sizi şimdi sunucumuza bağlayamıyoruz. Maksimum kullanıcı sayısına ulaştık, lütfen daha sonra tekrar "
    "deneyiniz.";

}  // namespace

LobbyConnection::LobbyConnection(Engine& engine, const Clock& clock, RoomClient& rooms, AccountDataScript& account,
                                 FireBaseManager& firebase, PhotonCommonGame& table, LobbyNotices& notices,
                                 LobbyState& state, const LobbyHooks& hooks)
    : clock_(clock),
      rooms_(rooms),
      account_(account),
      firebase_(firebase),
      table_(table),
      notices_(notices),
      state_(state),
      hooks_(hooks),
      tasks_(engine) {}

void LobbyConnection::onConnectedToMaster() {
    isMaxCallFinished = false;
    tasks_.stop(retryTask);
    if (!notices_.isReconnectingShown()) {
        tasks_.restart("CheckPing").every(firstPingCheck, pingCheckPeriod, [this] { CheckPing(); });
    } else {
        notices_.hideReconnecting();
    }
}

void LobbyConnection::CheckPing() {
    // Exactly 800 ms still passes, 801 ms warns. The flag is not cleared again, so the warning
    // comes once in the life of this object.
    if (pingWarningShowed || rooms_.ping() <= slowPing) return;
    pingWarningShowed = true;
    notices_.showPingWarning();
}

void LobbyConnection::onDisconnected() {
    state_.isConnectedFromSearch = false;
    state_.isReconnecting = false;
    // After a refused ticket only the next login can connect.
    if (!isMaxCallFinished && rooms_.canSignIn()) {
        account_.ConnectToPhotonNetwork();
        notices_.showReconnecting();
        if (usesChat() && account_.profile.isLoggedIn()) hooks_.ConnectToChatServer();
    }
    if (state_.isInGameScreen) table_.onBackToLobby(false);
}

void LobbyConnection::onLoggedIn() {
    if (!isMaxCallFinished) return;
    // Cleared before connecting, so that a failure of this attempt is retried and not ignored.
    isMaxCallFinished = false;
    account_.ConnectToPhotonNetwork();
}

void LobbyConnection::onConnectionFailed() {
    // Restarting under one name leaves a single retry pending, even if failures come faster than
    // the delay.
    if (!isMaxCallFinished) tasks_.restart(retryTask).after(retryDelay, [this] { InvokeOnDisconnectedFromPhoton(); });
}

void LobbyConnection::InvokeOnDisconnectedFromPhoton() {
    if (max_call_counter < max_Call_For_Reconnect) {
        ++max_call_counter;
        onDisconnected();
        return;
    }
    max_call_counter = 0;
    isMaxCallFinished = true;
    notices_.hideReconnecting();
    hooks_.onFacebookLogout(true, noConnectionText);
}

void LobbyConnection::onUserLimitReached() {
    firebase_.setFirebaseCustomEvent("error_max_ccu_reached_event");
    notices_.hideReconnecting();
    hooks_.onFacebookLogout(false, serviceFullText);
}

void LobbyConnection::onSignInRefused() {
    // No table is to be had without a fresh ticket, and only a login gives one.
    if (account_.profile.isLoggedIn()) hooks_.onFacebookLogout(false, "Giriş yapılamadı...");
}

void LobbyConnection::onApplicationPause(bool isPaused) {
    // A repeated pause would move the start of the absence, and a resume without a pause would
    // read an empty `lastPauseTime_`; both end here.
    if (isPaused == gamePauseStatus()) return;
    if (isPaused) {
        pause();
    } else {
        resume();
    }
}

void LobbyConnection::pause() {
    lastPauseTime_ = clock_.now();
    // The room client tells of nothing while paused; `resume` takes the attempts up again.
    tasks_.stop(retryTask);
    hooks_.StopTimerForDiscount();
    if (rooms_.inRoom()) table_.onBackToLobby(false);
}

void LobbyConnection::resume() {
    const auto timeAway = clock_.now() - *lastPauseTime_;
    lastPauseTime_.reset();
    if (rooms_.isConnecting()) {
        rooms_.disconnect();
    } else if (!isMaxCallFinished) {
        account_.ConnectToPhotonNetwork();
    }

    // Away from 12:00 to 14:00 is enough to end the login, to 13:59 is not. In the second case the
    // discount timer, stopped by `pause`, is worked out again if the profile has a `PLAYFAB_ID`.
    if (timeAway >= pauseThatEndsLogin) {
        hooks_.onFacebookLogout(false, {});
        hooks_.OpenLoginPanel();
    } else if (!account_.profile.PLAYFAB_ID.empty()) {
        hooks_.CalculateDiscountTimer();
    }
}

void LobbyConnection::onApplicationQuit() {
    if (rooms_.inRoom()) table_.onBackToLobby(false);
    if (usesChat()) hooks_.disconnectChat();
}

bool LobbyConnection::usesChat() const {
    return account_.remote.PHOTON_CHAT_MESSAGING_FOR_INVITE == 1;
}

}  // namespace vantorra
