#include "login/PlayerAtLogin.h"

#include "account/AccountDataScript.h"
#include "account/Numbers.h"
#include "account/OwnPhoto.h"
#include "platform/device/Locale.h"
#include "platform/device/Log.h"
#include "platform/device/Preferences.h"
#include "platform/device/Random.h"
#include "wire/Backend.h"

namespace vantorra {
namespace {

constexpr auto lastAccount = "PLAYER_PLAYFAB_ID";
constexpr auto displayName = "DISPLAY_NAME";
constexpr std::size_t longestDisplayName = 25;

std::optional<std::string> recorded(const LoginResult& result, const std::string& key) {
    if (!result.userData || !result.userData->contains(key)) return std::nullopt;
    return result.userData->at(key);
}

std::optional<int> recordedInt(const LoginResult& result, const std::string& key) {
    return parseInt(recorded(result, key).value_or(""));
}

}  // namespace

PlayerAtLogin::PlayerAtLogin(const LoginParts& parts)
    : account_(parts.account),
      photo_(parts.photo),
      backend_(parts.backend),
      preferences_(parts.preferences),
      random_(parts.random),
      clock_(parts.clock),
      log_(parts.log),
      sync_(account_, photo_, clock_, log_) {}

bool PlayerAtLogin::takeIdentity(const LoginResult& result) {
    const bool hasChanged = preferences_.getString(lastAccount, result.playFabId) != result.playFabId;
    if (hasChanged) forgetPreviousAccount();
    preferences_.setString(lastAccount, result.playFabId);
    account_.profile.PLAYFAB_ID = result.playFabId;
    account_.profile.IS_NEWLY_CREATED = result.newlyCreated;
    return hasChanged;
}

void PlayerAtLogin::forgetPreviousAccount() {
    log_.warning("PLAYER PROFILE HAS CHANGED.");
    account_.profile = PlayerProfile{};
    account_.rememberedRoom.forget();
    sync_.dropDeviceCopy();
    photo_.forget();
    lifetime_.renew();
}

void PlayerAtLogin::restorePhoto(const LoginResult& result) {
    photo_.restore(recordedInt(result, OwnPhoto::recordKey));
}

void PlayerAtLogin::takeStatistics(const LoginResult& result) {
    PlayerProfile& profile = account_.profile;
    profile.ResetStats();
    profile.BC_COIN = result.coins;
    const auto weekly = result.statistics.find(wire::statistic::weekly);
    profile.BC_WEEKLY = weekly == result.statistics.end() ? 0 : weekly->second;
    sync_.apply(result.userData, loginTime(result));
    if (recordedInt(result, "CAN_SHOW_AD") == 0) profile.CAN_SHOW_AD = false;
}

void PlayerAtLogin::takeDisplayName(const LoginResult& result) {
    PlayerProfile& profile = account_.profile;
    if (const auto name = recorded(result, displayName))
        profile.LABEL_DISPLAY_NAME = *name;
    else if (result.userData && profile.isFacebookLogin() && !profile.LABEL_DISPLAY_NAME.empty())
        SetPlayerDisplayName();
}

/// Display names are unique on the backend, hence the digits in place of the name's closing full stop.
void PlayerAtLogin::SetPlayerDisplayName() {
    const std::string& label = account_.profile.LABEL_DISPLAY_NAME;
    std::string name = std::string(firstCharacters(label, countCharacters(label) - 1)) + "_";
    for (int half = 0; half < 2; ++half) name += std::to_string(random_.range(1'000'000, 9'999'999));

    const auto UpdateDisplayNameCallback = [this](const std::string& accepted) {
        account_.record.write({{displayName, accepted}});
    };
    backend_.updateDisplayName(std::string(firstCharacters(name, longestDisplayName)),
                               {lifetime_, UpdateDisplayNameCallback, {}});
}

void PlayerAtLogin::checkDailyPrize(const LoginResult& result) {
    const Time lastLogin = loginTime(result);
    const auto lastPrizeText = recorded(result, "LAST_PRIZE_TIME");
    if (result.userData && !lastPrizeText) return account_.record.SaveLastLoginTime(formatTime(lastLogin));

    const auto lastPrize = lastPrizeText ? parseTime(*lastPrizeText) : lastLogin;
    account_.profile.LAST_PRIZE_TIME = formatTime(lastPrize.value_or(lastLogin));
    if (lastPrize) CompareTimes(*lastPrize, lastLogin);
}

void PlayerAtLogin::CompareTimes(Time lastPrize, Time lastLogin) {
    const std::chrono::seconds interval{account_.remote.DAILY_PRIZE_RESET_IN_SECONDS};
    account_.profile.isDailyWheelPrize =
        lastLogin - lastPrize >= std::chrono::duration_cast<std::chrono::hours>(interval);
}

Time PlayerAtLogin::loginTime(const LoginResult& result) const {
    return parseTime(result.lastLoginTime).value_or(clock_.now());
}

}  // namespace vantorra
