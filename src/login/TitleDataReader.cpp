/*
 * Turns a map of text settings into typed fields of the remote settings. Small factories build a
 * reader for each kind of value, and the two block methods pair keys with readers and hand the
 * list to readBlock, which runs it in order until one reader answers false. The version gate
 * stands apart: it looks up its own keys and changes no setting.
 */
#include "login/TitleDataReader.h"

#include <sstream>

#include "account/Numbers.h"
#include "account/RemoteSettings.h"
#include "platform/device/Log.h"
#include "wire/Json.h"

namespace vantorra {
namespace {

using Reader = RemoteRecordHooks::Reader;

// Every integer setting passes through here. Text that does not parse never reaches `use`, so the
// old value stays, and the false answer ends the block.
Reader withNumber(std::function<void(int)> use) {
    return [use = std::move(use)](const std::string& text) {
        const auto number = parseInt(text);
        if (number) use(*number);
        return number.has_value();
    };
}

// The reader keeps a reference to the field, so it must not outlive the settings object that holds
// it.
Reader number(int& field) {
    return withNumber([&field](int value) { field = value; });
}

Reader flag(bool& field) {
    // Only 1 switches the flag on; any other number, such as 0 or 2, switches it off and still
    // counts as read.
    return withNumber([&field](int value) { field = value == 1; });
}

Reader ratio(float& field) {
    return [&field](const std::string& text) {
        const auto value = parseFloat(text);
        // On a failed parse the field is assigned its own value, so nothing changes.
        field = value.value_or(field);
        return value.has_value();
    };
}

/// Only a list that can be read whole replaces the stakes on offer.
Reader numberList(std::vector<int>& field) {
    return [&field](const std::string& text) {
        std::vector<int> numbers;
        // The added comma closes the last piece, so that "5,10," gives a third, empty piece and an
        // empty text gives one. Each is put to parseInt, where an empty text would otherwise run
        // no loop and empty the list.
        std::istringstream pieces(text + ',');
        for (std::string piece; std::getline(pieces, piece, ',');) {
            const auto value = parseInt(piece);
            if (!value) return false;
            numbers.push_back(*value);
        }
        // Reached only after the last piece has parsed; until then the numbers gather in a local
        // list and the field is untouched.
        field = std::move(numbers);
        return true;
    };
}

Reader weeklyPrizes(RemoteSettings& remote) {
    return [&remote](const std::string& text) {
        const auto record = wire::parseJson(text);
        // Only text that is not JSON ends the block. A rank whose text comes out empty keeps the
        // prize it had.
        if (!record) return false;
        for (const auto& [key, prize] : {std::pair{"rank1", &remote.rank1_text},
                                         {"rank2", &remote.rank2_text},
                                         {"rank3", &remote.rank3_text},
                                         {"rank4_10", &remote.rank4_10_text}})
            if (const std::string& given = (*record)[key].text(); !given.empty()) *prize = given;
        return true;
    };
}

}  // namespace

void TitleDataReader::readRoomServiceVersion() const {
    // The key carries this build's number, so build 120 would read "PhotonNetworkVersion_120" and
    // no other build's entry.
    readBlock({{"PhotonNetworkVersion_" + std::to_string(APP_BUNDLE_NUMBER), number(remote_.APP_VERSION_NUMBER)}});
}

// With a minimum of 100 and a current version of 120, build 99 must update, build 110 is offered
// the update, and build 120 is up to date. Any platform other than iOS reads the Android keys.
VersionGate TitleDataReader::versionGate(Platform platform) const {
    const auto version = [this](const std::string& key) {
        const auto found = data_.find(key);
        return found == data_.end() ? std::nullopt : parseInt(found->second);
    };
    const bool isIphone = platform == Platform::Ios;
    const auto current = version(isIphone ? "currentIOSVersion" : "currentAndroidVersion");
    const auto minimum = version(isIphone ? "minIOSVersion" : "minAndroidVersion");
    // Both numbers are needed: if either is absent or unreadable, the player is let in without a
    // prompt.
    if (!current || !minimum) return VersionGate::UpToDate;
    if (APP_BUNDLE_NUMBER < *minimum) return VersionGate::UpdateRequired;
    if (!isIphone) log_.info("{}/{}", *current, *minimum);
    return APP_BUNDLE_NUMBER < *current ? VersionGate::UpdateOffered : VersionGate::UpToDate;
}

// The order matters, since an unreadable value cuts off those below it. If GAME_DATA fails, the
// settings above it are already in force, while SEARCH_ROOM_GOLD_RANGE and the rest keep their old
// values.
void TitleDataReader::readFirstBlock() const {
    readBlock({
        {"ROOM_CREATION_GOLD_RANGE", numberList(remote_.selectablePricesList)},
        {"HOUSE_GAME_AD", records_.HOUSE_GAME_AD},
        {"MARKET_PACKS", records_.MARKET_PACKS},
        {"ADMOST_PROPERTIES", records_.ADMOST_PROPERTIES},
        {"ADJUST_PROPERTIES", records_.ADJUST_PROPERTIES},
        {"DAILY_PRIZE_RESET_IN_SECONDS", number(remote_.DAILY_PRIZE_RESET_IN_SECONDS)},
        {"PLAYFAB_USE_TELEMETRY_EVENTS", number(remote_.PLAYFAB_USE_TELEMETRY_EVENTS)},
        {"FIREBASE_CLOUD_MESSAGING_FOR_INVITE", number(remote_.FIREBASE_CLOUD_MESSAGING_FOR_INVITE)},
        {"PHOTON_CHAT_MESSAGING_FOR_INVITE", number(remote_.PHOTON_CHAT_MESSAGING_FOR_INVITE)},
        {"GAME_DATA", number(remote_.GAME_DATA)},
        {"SEARCH_ROOM_GOLD_RANGE", numberList(remote_.selectablePricesList_SearchRoom)},
        {"maxPushCountBeforeReset", number(remote_.maxPushCountBeforeReset)},
        {"pushResetHour", number(remote_.pushResetHour)},
        {"isNewIhalesizAI", flag(remote_.isNewIhalesizAI)},
        {"isGommeliEnabled", flag(remote_.isGommeliEnabled)},
        {"canAddOfflineCoins", flag(remote_.canAddOfflineCoins)},
        {"IS_IN_APP_ACTIVE", withNumber([this](int value) { remote_.IS_IN_APP_ACTIVE = value == 1 ? 1 : 0; })},
        {"COUPON_CHIP_VALUE", number(remote_.COUPON_CHIP_VALUE)},
    });
}

// A block of its own, so a failure in the first does not stop this one. MIN_ROOM_GOLD sets two
// fields from one number.
void TitleDataReader::readSecondBlock() const {
    readBlock({
        {"MIN_ROOM_GOLD", withNumber([this](int value) { remote_.GAME_START_COIN = remote_.MIN_START_COIN = value; })},
        {"REWARDED_VIDEO_COIN_BONUS", number(remote_.REWARDED_VIDEO_COIN_BONUS)},
        {"MAX_SEARCH_ROOM_COIN", number(remote_.MAX_SEARCH_ROOM_COIN)},
        {"ROOM_SEARCH_RATIO", number(remote_.ROOM_SEARCH_RATIO)},
        {"NEW_ROOM_GOLD_RATIO", ratio(remote_.CREATE_ROOM_MULTIPLIER)},
        {"PLAYFAB_UPDATE_IN_HOURS", number(remote_.PLAYFAB_UPDATE_IN_HOURS)},
        {"MIN_XP_TO_SHOW_AD", number(remote_.MIN_XP_TO_SHOW_AD)},
        {"SPECIAL_OFFER_DAYS", records_.SPECIAL_OFFER_DAYS},
        {"WEEKLY_LEADERBOARD_PRIZE", weeklyPrizes(remote_)},
    });
}

void TitleDataReader::readBlock(std::initializer_list<Setting> settings) const {
    for (const auto& [key, read] : settings) {
        const auto found = data_.find(key);
        // An absent key is passed over before its reader is called. A reader that succeeds has
        // already stored its value, and nothing is rolled back when a later one fails.
        if (found == data_.end() || read(found->second)) continue;
        log_.warning("The remote setting {} is unreadable; the rest of its block is skipped.", key);
        return;
    }
}

}  // namespace vantorra
