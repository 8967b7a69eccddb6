/*
 * Wires the parts of one Client together by storing callbacks in their hook members, so that one
 * part can call another without depending on it. Apart from adding variants, panels and buttons,
 * recalling the stored game and starting the push service, little happens while the wiring runs;
 * the rest waits until a part calls its hook. The callbacks hold references or pointers into the
 * client, so it must stay at one address and outlive them. Assigning a hook replaces what it held,
 * so a moment that concerns several parts gets one callback that calls them in turn.
 */
#include "app/Hooks.h"

#include "account/ui/LevelUpPanel.h"
#include "account/ui/MessageDialog.h"
#include "app/Client.h"
#include "lobby/WebLinks.h"
#include "platform/services/ClientConfig.h"
#include "social/chat/ChatPanel.h"
#include "social/shop/OfferViews.h"
#include "social/support/SupportForm.h"
#include "variants/esli/PhotonInGameEsliScript.h"
#include "variants/gommeli/PhotonInGameGommeliScript.h"
#include "variants/ihaleli/PhotonInGameIhaleliScript.h"
#include "variants/ihalesiz/PhotonInGameIhalesizScript.h"

namespace vantorra {
namespace {

void connectPlatform(Client& client) {
    client.engine.hooks.onPause = [&client](bool isPaused) {
        client.lobby.connection.onApplicationPause(isPaused);
        client.rooms.setPaused(isPaused);
    };
    client.engine.hooks.onQuit = [&client] { client.lobby.connection.onApplicationQuit(); };
    client.engine.hooks.onBack = [&client] { client.backKey.press(); };
}

void connectAccount(Client& client) {
    client.texts.hooks.ChangeRemainingTextsToSelectedLang = [&client] { client.ui.relabel(); };
    client.texts.hooks.setFirebaseCustomEvent = [&client](const std::string& name) {
        client.firebase.setFirebaseCustomEvent(name);
    };
    client.account.hooks.gamePauseStatus = [&client] { return client.lobby.connection.gamePauseStatus(); };
    // The callback below keeps the reference that add returns, so the panel must stay at the same
    // address for as long as the account can report a new level.
    auto& levelUpPanel = client.ui.add<LevelUpPanel>(Layer::Banners, "levelUpPanel");
    client.account.hooks.showLevelUp = [&levelUpPanel](int level, int bonus) { levelUpPanel.announce(level, bonus); };
}

void connectTable(Client& client) {
    // Capturing a local reference by reference binds to the object it names and not to the local,
    // so the callbacks stay valid after this function returns. The same holds for the aliases in
    // the functions below.
    PhotonCommonGame& table = client.table;
    table.addVariant(std::make_unique<PhotonInGameIhaleliScript>());
    table.addVariant(std::make_unique<PhotonInGameIhalesizScript>(client.account.remote));
    table.addVariant(std::make_unique<PhotonInGameEsliScript>());
    table.addVariant(std::make_unique<PhotonInGameGommeliScript>());
    // Runs after the variants have been added and before connectLobbyToTable sets more of the
    // table's hooks, so the recall has the variants at hand but must manage without those hooks.
    table.recallStoredGame();
    client.tableScreen.hooks.SetReadyWhenGameFinish = [&table] { table.SetReadyWhenGameFinish(); };
    client.tableScreen.hooks.onBackToLobbyButtonClick = [&table] { table.onBackToLobbyButtonClick(); };
    client.account.hooks.showBalance = [&client](int balance) {
        client.tableScreen.seats().showCoins(Slot::Bottom, balance);
    };
}

void connectPush(Client& client) {
    PushHooks hooks;
    hooks.onTokenReceived = [&client](const std::string& token) { client.login.push.OnTokenReceived(token); };
    hooks.onMessageReceived = [&client](const PushMessage& push) { client.friends.push.OnMessageReceived(push); };
    client.push.start(client.login.push.lifetime(), std::move(hooks));
}

void connectLobbyToLogin(Client& client) {
    PhotonLobbyScript& lobby = client.lobby;
    // bind_front keeps a pointer to client.login and knows nothing of default arguments.
    // connectSettings calls this method with one argument and connectChat with two, so the second
    // has a default, yet whoever calls this hook must supply both.
    lobby.hooks.onFacebookLogout = std::bind_front(&LoginManager::onFacebookLogout, &client.login);
    lobby.hooks.OpenLoginPanel = [&client] { client.login.OpenLoginPanel(); };
    client.account.hooks.showLobbyIfWaiting = [&lobby](bool isPrizeDue) { lobby.showPanelIfWaiting(isPrizeDue); };
    client.login.hooks.onLoginStarted = [&lobby] { lobby.screen.scrollToFirstMode(); };
    client.login.hooks.ShowPanel = [&lobby](bool useWheelOfFortune) { lobby.showPanelAtLoginEnd(useWheelOfFortune); };
    client.login.hooks.leaveLobby = [&client] {
        client.settings.close();
        client.lobby.leaveLobby();
    };
    client.rateBox.openStorePage = [&client] { client.loginNotices.UpdateNow(); };
}

void connectLobbyToTable(Client& client) {
    PhotonLobbyScript& lobby = client.lobby;
    WaitingRoom& waitingRoom = lobby.waitingRoom;
    TableHooks& hooks = client.table.hooks;
    hooks.onLeftTable = [&lobby](bool isForGood) { lobby.onLeftTable(isForGood); };
    hooks.StopGameStartTimer = [&waitingRoom] { waitingRoom.StopGameStartTimer(); };
    hooks.StartNewGameTimerWhenMasterClientSwitch = [&waitingRoom] { waitingRoom.startGameStartTimer(); };
    hooks.isNewGameTimerFinished = [&waitingRoom] { return waitingRoom.isNewGameTimerFinished(); };
    hooks.isPrivateRoom = [&waitingRoom] { return waitingRoom.isPrivateRoom(); };
    hooks.showNeedMoreCoins = [&lobby] { lobby.notices.showNeedMoreCoins(); };
    hooks.onSentAway = [&lobby] { lobby.state.isConnectedFromSearch = true; };
    client.tableScreen.hooks.onStartGameButtonClicked = [&waitingRoom] { waitingRoom.onStartGameButtonClicked(); };
}

void connectRoomCreator(Client& client) {
    RoomCreator& creator = client.roomCreator;
    const auto search = [&creator](GameMode mode) { creator.search.InitDefaultRoomProperties_SearchRoom(mode); };
    client.lobby.hooks.openTable = [&creator](GameMode mode) { creator.InitDefaultRoomProperties(mode); };
    client.lobby.hooks.searchTable = search;
    // The table passes no mode, so its gameMode is read at the moment of the call and not when the
    // hook is set. The search closure is a local and is captured by copy; a reference to it would
    // dangle once this function returned.
    client.table.hooks.SearchTable = [&client, search] { search(client.table.gameMode); };
    client.lobby.hooks.onJoinFailed = [&creator] { creator.search.SearchAfterConnectedToMaster(); };
    client.quickChat.isChatEnabled = [&creator] { return creator.isChatEnabled(); };
    client.friends.hooks.openTableForFriend = [&creator](GameMode mode) { creator.openForFriend(mode); };
    // Called for a created room, but goes on to PlayTogether only if takeInvitation answers true,
    // so a room opened without an invitation sends none from here.
    client.lobby.hooks.onCreatedRoom = [&client] {
        if (client.roomCreator.takeInvitation()) client.friends.invitations.PlayTogether();
    };
}

void connectTournament(Client& client) {
    TournamentManager& tournament = client.tournament;
    ChatManager& chat = client.chatManager;
    // A closure over the tournament and not a copied bool, so that the lobby and the chat both see
    // the flag as it is when they ask.
    const auto isActive = [&tournament] { return tournament.isTournamentModeActive; };
    client.lobby.hooks.isTournamentModeActive = isActive;
    chat.hooks.isTournamentModeActive = isActive;
    chat.hooks.onTournamentProgress = [&tournament](const auto& progress) { tournament.showRound(progress.numOfHand); };
    tournament.hooks.SubscribeTournamentChannel = [&chat] { chat.SubscribeTournamentChannel(); };
    // Decided once, while the hooks are connected: if the config turns the button off it is never
    // made, and not merely hidden.
    if (client.outside.config.showTournamentButton) tournament.addButton(client.lobby.screen.body());
}

void connectWheel(Client& client) {
    WheelOfFortune& wheel = client.wheel;
    const auto remind = [&client] { client.reminders.PostDailyPrizeWheelNotification(); };
    client.lobby.hooks.openWheelOfFortune = [&wheel] { wheel.InitWheelOfFortune(); };
    // Assigns the whole struct, so a hook of the record that is not named here falls back to its
    // default. Code that sets one of them singly must run after this.
    client.account.record.hooks = {.PlayerDataSavedPrize = [&wheel] { wheel.PlayerDataSavedPrize(); },
                                   .OnPlayFabErrorLastPrize = [&wheel] { wheel.OnPlayFabErrorLastPrize(); }};
    wheel.hooks.PostDailyPrizeWheelNotification = remind;
    client.login.hooks.PostDailyPrizeWheelNotification = remind;
    client.login.hooks.settleUnconfirmedSpin = [&wheel] { wheel.settleUnconfirmedSpin(); };
}

void connectLinks(Client& client) {
    const Surroundings& outside = client.outside;
    // The language is asked for at each click, so the policy follows a change made after the
    // button was added.
    client.settings.addButton("Privacy", "links.privacy", [&client, &outside] {
        OpenPrivacyPolicy(outside.device, outside.config, client.texts.Language());
    });
    client.settings.addButton("Share", "links.share", [&outside] { ShareOnTwitter(outside.device, outside.config); });
}

void connectSettings(Client& client) {
    const auto toggle = [&client] { client.settings.OpenCloseSettingsPanel(); };
    client.lobby.hooks.openSettings = toggle;
    client.tableScreen.hooks.OpenCloseSettingsPanel = toggle;
    client.texts.hooks.OpenCloseSettingsPanel = toggle;
    // Uses close and not the toggle, which would open the panel if it was already shut.
    client.table.hooks.closeSettings = [&client] { client.settings.close(); };
    // Replaces all of the settings' hooks at once, so any that are set singly must come later than
    // this. The way back to the lobby is the same call that the table screen's own button makes.
    client.settings.hooks = {
        .isInGameScreen = [&client] { return client.lobby.isInGameScreen(); },
        .onBackToLobbyButtonClick = [&client] { client.table.onBackToLobbyButtonClick(); },
        .LinkWithFacebook = [&client] { client.login.LinkWithFacebook(); },
        .LogoutFacebook = [&client] { client.login.onFacebookLogout(true); },
    };
}

void connectChat(Client& client) {
    ChatManager& chat = client.chatManager;
    client.login.hooks.ConnectToChatServer = [&chat] { chat.ConnectToChatServer(); };
    client.lobby.hooks.ConnectToChatServer = [&chat] { chat.ConnectToChatServer(); };
    client.lobby.hooks.disconnectChat = [&chat] { chat.disconnect(); };
    // The table is left first, while the login still stands, and only then does the logout run
    // with the status key passed on. Outside a room there is no table to leave, so the logout runs
    // alone.
    chat.hooks.onOtherDevice = [&client](const std::string& statusKey) {
        if (client.rooms.inRoom()) client.table.onBackToLobby(true);
        client.login.onFacebookLogout(true, statusKey);
    };
}

void connectFriends(Client& client) {
    FriendsAndLeaderBoard& friends = client.friends;
    friends.hooks.reportPlayer = std::bind_front(&PlayerReports::ReportPlayer, &client.reports);
    client.login.hooks.clearLeaderboards = [&friends] { friends.boards.clear(); };
    client.lobby.hooks.openFriends = [&friends] { friends.LoadFriendList(); };
    client.lobby.hooks.openLeaders = [&friends] { friends.LoadLeaderBoard(); };
    client.lobby.hooks.openProfile = [&friends] { friends.card.LoadMyInfo(); };
    client.tableScreen.hooks.onInviteClicked = [&friends] { friends.LoadFriendList(); };
    client.tableScreen.hooks.LoadInGamePlayerInfo = [&friends](Slot slot) { friends.LoadInGamePlayerInfo(slot); };
    client.table.hooks.closeFriendList = [&friends] { friends.myFriendsPanel().SendItDown(); };
    // There are three answers: no value while there is no list to look in, otherwise true or
    // false. With a list that lacks the player the result is an optional holding false, which the
    // caller must not confuse with an empty one.
    client.table.hooks.isFriend = [&friends](const std::string& playerId) {
        return friends.list.list() ? std::optional(friends.list.find(playerId) != nullptr) : std::nullopt;
    };
}

void connectQuickChatAndGifts(Client& client) {
    GiftManager& gifts = client.gifts;
    client.tableScreen.hooks.OpenCloseChatPanel = [&client] { client.quickChat.chatPanel.OpenCloseChatPanel(); };
    client.tableScreen.hooks.SelectPlayerToGift = [&gifts](Slot slot) { gifts.SelectPlayerToGift(slot); };
    client.table.hooks.redrawGift = [&gifts](Seat seat, int giftID) { gifts.redraw(seat, giftID); };
    // Covers the friend card and the gift panel only. The friend list, the settings and the shop
    // have table hooks of their own: closeFriendList, closeSettings and closeShop.
    client.table.hooks.CloseOpenedPanelsInGame = [&client] {
        client.friends.card.close();
        client.gifts.inGameGiftPanel().SendItDown();
    };
}

void connectShop(Client& client) {
    Commerce& commerce = client.commerce;
    LoginHooks& login = client.login.hooks;
    // The login passes a named record to its reader without knowing the shop. connectAds adds
    // readers to the same struct field by field, so neither function may assign it whole.
    login.records.MARKET_PACKS = std::bind_front(&InAppPurchaseManager::readMarketPacks, &commerce.purchases);
    login.records.SPECIAL_OFFER_DAYS = std::bind_front(&SpecialOffer::readDays, &commerce.offer);
    login.InitializeSpecialOffer = std::bind_front(&SpecialOffer::InitializeSpecialOffer, &commerce.offer);
    client.account.hooks.OnInAppPurchaseResult =
        std::bind_front(&CoinRewards::OnInAppPurchaseResult, &commerce.rewards);
    client.lobby.hooks.openShop = [&commerce] { commerce.shop.ShopBtnClick(); };
    client.lobby.hooks.openOffer = [&commerce] { commerce.offer.openIfRunning(); };
    client.lobby.hooks.StopTimerForDiscount = [&commerce] { commerce.offer.StopTimerForDiscount(); };
    client.lobby.hooks.CalculateDiscountTimer = [&commerce] { commerce.offer.CalculateDiscountTimer(); };
    // These three copy hooks that are filled a few lines above and must stay below them: placed
    // earlier, they would copy whatever the source held before. A later change to a source does
    // not reach its copy.
    client.wheel.hooks.showEarnedCoins = client.account.hooks.OnInAppPurchaseResult;
    client.wheel.hooks.OnWheelOfFortuneClosed = client.lobby.hooks.openOffer;
    client.gifts.ChangeTabToPurchaseTab = client.lobby.hooks.openShop;
    client.table.hooks.closeShop = [&commerce] { commerce.shop.setActive(false); };
}

void connectAds(Client& client) {
    Commerce& commerce = client.commerce;
    RemoteRecordHooks& records = client.login.hooks.records;
    records.HOUSE_GAME_AD = std::bind_front(&HouseAds::InitializeOtherGameAd, &commerce.houseAds);
    // This reader and the next answer true as soon as the JSON has been handed on, while
    // HOUSE_GAME_AD is bound directly and gives the answer of InitializeOtherGameAd.
    records.ADMOST_PROPERTIES = [&commerce](const std::string& json) {
        commerce.ads.InitAdProperties(json);
        return true;
    };
    records.ADJUST_PROPERTIES = [&commerce](const std::string& json) {
        commerce.attribution.InitAdjust(json);
        return true;
    };
    client.login.hooks.RequestAds = [&commerce] { commerce.ads.RequestAds(); };
    client.lobby.hooks.ShowInterstitalAdmob = [&commerce] { commerce.ads.ShowInterstitalAdmob(); };
    client.table.hooks.logGameStartEvent = [&commerce] { commerce.attribution.LogAdjustEvent(adjustEvent::gameStart); };
    client.table.hooks.logGameFinishEvent = [&commerce] {
        commerce.attribution.LogAdjustEvent(adjustEvent::gameFinish);
    };

    // onInfoLoaded keeps this reference to show or hide the button, so the button must not move in
    // memory when others are added. Until the first load its visibility is whatever addButton gave
    // it.
    TextButton& news = client.settings.addButton("News", "ads.news", [&client] {
        client.settings.close();
        client.commerce.houseAds.CheckForLatestInfo();
    });
    commerce.houseAds.onInfoLoaded = [&news](bool hasNews) { news.setActive(hasNews); };
}

/// The moments that several parts have a share in.
void connectTurningPoints(Client& client) {
    client.login.hooks.onAccountChanged = [&client] { client.friends.reset(); };
    client.login.hooks.onLoggedIn = [&client] {
        client.friends.onLoggedIn();
        client.commerce.onLoggedIn();
    };
    // Works from the screen inwards: the parts with panels of their own and the tournament room
    // come first, then any panel still open, then the chat connection, and last the friends and
    // the shop.
    client.login.hooks.onLoggedOut = [&client] {
        client.roomCreator.closePanels();
        client.tournament.LeaveTournamentRoom();
        client.wheel.close();
        client.ui.CloseAllPanels();
        client.chatManager.disconnect();
        client.friends.reset();
        client.commerce.onLoggedOut();
    };
    client.lobby.hooks.onGamePanelOpened = [&client] {
        // Only the creator's panels close here. Its reset waits for onBackInLobby, because the
        // next line still asks it whether chat is enabled, and the quick chat can ask later
        // through its own hook.
        client.roomCreator.closePanels();
        client.tableScreen.seats().setChatEnabled(client.roomCreator.isChatEnabled());
        client.tournament.LeaveTournamentRoom();
        client.wheel.makeWay();
        client.friends.invitations.gameInvitationPanel.SendItDown();
        client.gifts.ClearTagImmediately(false);
    };
    client.lobby.hooks.onBackInLobby = [&client] {
        client.settings.close();
        client.roomCreator.reset();
        // The tournament room is left here, on the way into a game and on logout, so
        // LeaveTournamentRoom has to accept a call when there is no room to leave.
        client.tournament.LeaveTournamentRoom();
        client.friends.closePanels();
        client.quickChat.chatPanel.close();
        client.gifts.inGameGiftPanel().SendItDown();
        client.gifts.ClearTagImmediately(true);
        client.commerce.onBackInLobby();
    };
}

void connectBackKey(Client& client) {
    BackKey& backKey = client.backKey;
    SettingsPanel& settings = client.settings;
    backKey.add(BackStep::discountPanel, client.commerce.offer.panel());
    backKey.add(BackStep::badWordsWarningPanel, client.commerce.support.badWordsWarningPanel());
    backKey.add(BackStep::supportPanel, client.commerce.support.form());
    backKey.add(BackStep::inAppPurchasePanel, client.commerce.shop);
    backKey.add(BackStep::languageSelectionPanel, settings.languageSelectionPanel());
    // The settings and the chat panel are given as two callables, the first telling whether the
    // step is open and the second closing it; the other steps hand over the panel itself.
    backKey.add(
        BackStep::settingsPanel, [&settings] { return settings.isOpen(); }, [&settings] { settings.close(); });
    ChatPanel& chatPanel = client.quickChat.chatPanel;
    FriendsAndLeaderBoard& friends = client.friends;
    backKey.add(BackStep::inGameGiftPanel, client.gifts.inGameGiftPanel());
    backKey.add(
        BackStep::chatPanel, [&chatPanel] { return chatPanel.isOpen(); }, [&chatPanel] { chatPanel.close(); });
    backKey.add(BackStep::friendRequestResultPanel, friends.requests.friendRequestResultPanel);
    backKey.add(BackStep::friendRequestPanel, friends.requests.friendRequestPanel);
    backKey.add(BackStep::specificFriendPanel, friends.card.specificFriendPanel());
    backKey.add(BackStep::myFriendsPanel, friends.myFriendsPanel());
    backKey.add(BackStep::questionMarkPanel, friends.questionMarkPanel());
    backKey.add(BackStep::leaderBoardPanel, friends.leaderBoardPanel());
    backKey.add(BackStep::gameInvitationPanel, friends.invitations.gameInvitationPanel);
    backKey.add(BackStep::wheelOfFortunePanel, client.wheel.wheelOfFortunePanel());
    backKey.add(BackStep::searchTablePanel, client.roomCreator.search.searchTablePanel());
    backKey.add(BackStep::openTablePanel, client.roomCreator.openTablePanel());
    backKey.add(BackStep::needMoreCoinPanel, client.lobby.notices.needMoreCoinPanel());
    backKey.add(BackStep::updateGameVersionPanel_canResume, client.loginNotices.updateOffer());
}

}  // namespace

// Meant to run once for each client: a second call would set the same hooks again but also add the
// variants, the level-up panel and the settings buttons twice. Buttons are added in the order of
// these calls, so Privacy and Share come before News.
void connectHooks(Client& client) {
    connectPlatform(client);
    connectAccount(client);
    connectTable(client);
    connectPush(client);
    connectLobbyToLogin(client);
    connectLobbyToTable(client);
    connectRoomCreator(client);
    connectTournament(client);
    connectWheel(client);
    connectLinks(client);
    connectSettings(client);
    connectChat(client);
    connectFriends(client);
    connectQuickChatAndGifts(client);
    connectShop(client);
    connectAds(client);
    connectTurningPoints(client);
    connectBackKey(client);
}

}  // namespace vantorra
