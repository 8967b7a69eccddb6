#include "login/LoginPayload.h"

#include "account/AccountDataScript.h"
#include "platform/services/RoomClient.h"

namespace vantorra {

LoginPayload::LoginPayload(const LoginParts& parts, PushRegistration& push, const LoginHooks& hooks)
    : parts_(parts), account_(parts.account), push_(push), hooks_(hooks), player_(parts) {}

VersionGate LoginPayload::checkVersion(const LoginResult& result) {
    const TitleDataReader settings = settingsOf(result);
    settings.readRoomServiceVersion();
    return settings.versionGate(parts_.device.platform);
}

void LoginPayload::load(const LoginResult& result, LoginType type) {
    PlayerProfile& profile = account_.profile;
    const TitleDataReader settings = settingsOf(result);

    account_.events.pfContext = result.context;
    settings.readFirstBlock();
    hooks_.clearLeaderboards();
    if (player_.takeIdentity(result)) hooks_.onAccountChanged();
    profile.LOGIN_TYPE = type;
    hooks_.ConnectToChatServer();
    player_.restorePhoto(result);
    settings.readSecondBlock();
    player_.takeStatistics(result);
    hooks_.RequestAds();
    player_.takeDisplayName(result);
    player_.checkDailyPrize(result);

    profile.LAST_LOGIN_TIME = formatTime(player_.loginTime(result));
    const auto offer = result.titleData.find("SPECIAL_OFFER");
    hooks_.InitializeSpecialOffer(offer == result.titleData.end() ? std::nullopt : std::optional(offer->second));

    account_.FindUserLevel(false);
    profile.isCoinLoaded = profile.isStatsLoaded = true;
    parts_.rooms.signIn(profile.PLAYFAB_ID, result.context.SESSION_TICKET);
    account_.changed.notify();
}

void LoginPayload::finish(const LoginResult& result) {
    account_.ConnectToPhotonNetwork();
    hooks_.settleUnconfirmedSpin();
    account_.AddOfflineCoin();
    hooks_.onLoggedIn();
    push_.registerIfNeeded(result.userData);
}

TitleDataReader LoginPayload::settingsOf(const LoginResult& result) const {
    return {result.titleData, account_.remote, hooks_.records, parts_.log};
}

}  // namespace vantorra
