#pragma once

#include "account/AccountDataScript.h"
#include "account/FacebookHelperClass.h"
#include "account/FireBaseManager.h"
#include "account/OwnPhoto.h"
#include "account/text/LocalizationManager.h"
#include "account/ui/Ui.h"
#include "app/BackKey.h"
#include "app/Surroundings.h"
#include "lobby/PhotonLobbyScript.h"
#include "lobby/RateBox.h"
#include "lobby/tables/RoomCreator.h"
#include "lobby/tournament/TournamentManager.h"
#include "lobby/view/SettingsPanel.h"
#include "lobby/wheel/WheelOfFortune.h"
#include "login/BannerNotifications.h"
#include "login/LocalNotificationManager.h"
#include "login/LoginManager.h"
#include "login/LoginNotices.h"
#include "login/LoginScreen.h"
#include "login/SignInDialog.h"
#include "platform/engine/Engine.h"
#include "platform/services/BackendClient.h"
#include "platform/services/ChatClient.h"
#include "platform/services/CloudClient.h"
#include "platform/services/PushClient.h"
#include "platform/services/RoomClient.h"
#include "platform/services/SignInClient.h"
#include "social/Commerce.h"
#include "social/ads/SandboxAdNetwork.h"
#include "social/chat/ChatManager.h"
#include "social/chat/QuickChat.h"
#include "social/friends/FriendsAndLeaderBoard.h"
#include "social/gifts/GiftManager.h"
#include "social/shop/SandboxStore.h"
#include "social/support/PlayerReports.h"
#include "table/PhotonCommonGame.h"
#include "table/view/UIManagerIhaleliIhalesizEsli.h"

namespace vantorra {

/// The whole game of one player: one of everything, built floor by floor. Each part gets what it uses from below by
/// reference, and what it needs from above through hooks (see Hooks.cpp). The members are public for the host and the
/// simulator; no part of the game ever sees the client.
class Client {
public:
    /// Builds the scene and starts the game at its login screen.
    explicit Client(const Surroundings& surroundings);
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    /// One frame: what has arrived from the network, then whatever falls due.
    void update(Seconds elapsed);

    const Surroundings outside;

    // platform
    Engine engine;
    RoomClient rooms;
    ChatClient chat;
    BackendClient backend;
    CloudClient cloud;
    PushClient push;
    SignInClient signIn;

    // account
    AccountDataScript account;
    FireBaseManager firebase;
    FacebookHelperClass pictures;
    OwnPhoto photo;
    LocalizationManager texts;
    Ui ui;

    // table
    UIManagerIhaleliIhalesizEsli tableScreen;
    PhotonCommonGame table;

    // lobby
    PhotonLobbyScript lobby;
    RoomCreator roomCreator;
    TournamentManager tournament;
    WheelOfFortune wheel;
    SettingsPanel settings;
    RateBox rateBox;

    // social
    ChatManager chatManager;
    FriendsAndLeaderBoard friends;
    QuickChat quickChat;
    GiftManager gifts;
    SandboxStore store;
    SandboxAdNetwork admost;
    SandboxAdNetwork admob;
    Commerce commerce;
    PlayerReports reports;

    // login
    BannerNotifications notifications;
    LocalNotificationManager reminders;
    LoginScreen loginScreen;
    SignInDialog signInDialog;
    LoginNotices loginNotices;
    LoginManager login;

    // app
    BackKey backKey;

private:
    void start();
};

}  // namespace vantorra
