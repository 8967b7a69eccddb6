#include "lobby/TableTerms.h"

#include <fmt/core.h>

#include "account/Numbers.h"
#include "account/RemoteSettings.h"
#include "account/text/LocalizationManager.h"
#include "platform/device/Random.h"
#include "rules/Scoring.h"

namespace vantorra {
namespace {

constexpr auto kLobby = "myLobby";
constexpr auto kModeName = "GAME_MODE";
constexpr auto kPrivate = "PRIVATE";
constexpr auto kTier = "TIER";
constexpr auto kGameCoin = "GAME_COIN";
constexpr auto kChatEnabled = "CHAT_ENABLED";
constexpr int kOnlyTier = 1;
constexpr int kLowestNameSuffix = 10'000;
constexpr int kNameSuffixEnd = 99'999;

std::string modeName(GameMode mode, const LocalizationManager& texts) {
    const std::string_view key = modeNameKey(mode);
    return key.empty() ? std::string() : texts.GetLocalizedText(key);
}

}  // namespace

std::optional<int> numberIn(const wire::Value& property) {
    return property.asString() ? parseInt(property.text()) : property.asInt();
}

std::string_view modeNameKey(GameMode mode) {
    switch (mode) {
        case GameMode::Ihaleli: return "İHALELİ";
        case GameMode::Ihalesiz: return "İHALESİZ";
        case GameMode::Gommeli: return "GÖMMELİ";
        case GameMode::YeniEsli: return "EŞLİ";
        default: return {};
    }
}

int maxPlayersOnRoom(GameMode mode) {
    return mode == GameMode::Gommeli || mode == GameMode::Duror358 ? 3 : kMaxSeats;
}

wire::RoomOptions roomOption(const TableTerms& terms, const RemoteSettings& remote, const LocalizationManager& texts) {
    wire::RoomOptions options{.maxPlayers = maxPlayersOnRoom(terms.mode),
                              .properties = {{roomKey::stake, terms.stake},
                                             {roomKey::mode, modeCode(terms.mode)},
                                             {roomKey::isClosed, int{terms.isPrivate}},
                                             {roomKey::version, remote.APP_VERSION_NUMBER},
                                             {kModeName, modeName(terms.mode, texts)},
                                             {roomKey::deals, terms.deals},
                                             {kPrivate, int{terms.isPrivate}},
                                             {kTier, kOnlyTier},
                                             {kGameCoin, terms.stake}},
                              .listedProperties = {roomKey::stake, roomKey::mode, roomKey::isClosed, roomKey::version,
                                                   kModeName, roomKey::deals},
                              .lobby = kLobby};
    if (terms.isChatEnabled) {
        options.properties.emplace(kChatEnabled, int{*terms.isChatEnabled});
        options.listedProperties.emplace_back(kChatEnabled);
    }
    options.listedProperties.emplace_back(kGameCoin);
    return options;
}

std::string privateRoomName(const std::string& playerId, Random& random) {
    return fmt::format("{}_{}", playerId, random.range(kLowestNameSuffix, kNameSuffixEnd));
}

int quickPlayCeiling(int balance, const RemoteSettings& remote) {
    const float share = static_cast<float>(balance) * static_cast<float>(remote.ROOM_SEARCH_RATIO) / 100;
    if (share > static_cast<float>(remote.MAX_SEARCH_ROOM_COIN)) return remote.MAX_SEARCH_ROOM_COIN;
    return std::max(truncateToInt(share), remote.MIN_START_COIN);
}

int quickPlayStake(int balance, const RemoteSettings& remote) {
    const int share = scaleStake(balance, remote.CREATE_ROOM_MULTIPLIER);
    return std::max(std::min(share, remote.MAX_SEARCH_ROOM_COIN), remote.MIN_START_COIN);
}

wire::RoomQuery quickPlayQuery(GameMode mode, int balance, const RemoteSettings& remote,
                               const LocalizationManager& texts) {
    return {.lobby = kLobby,
            .filter = fmt::format("C0 <= {} AND C1 = {} AND C2 = 0 AND C3 = {}", quickPlayCeiling(balance, remote),
                                  modeCode(mode), remote.APP_VERSION_NUMBER),
            .expectedProperties = {{kModeName, modeName(mode, texts)}, {kPrivate, 0}, {kTier, kOnlyTier}}};
}

wire::RoomQuery searchQuery(GameMode mode, int low, int high, const RemoteSettings& remote) {
    return {.lobby = kLobby,
            .filter = fmt::format("C1 = {} AND C0 >= {} AND C0 <= {} AND C2 = 0 AND C3 = {}", modeCode(mode), low, high,
                                  remote.APP_VERSION_NUMBER)};
}

wire::RoomQuery tournamentQuery() {
    constexpr int tournamentOnly = 2;
    return {.expectedProperties = {
                {kModeName, modeCode(GameMode::Ihaleli)}, {kPrivate, tournamentOnly}, {kTier, kOnlyTier}}};
}

}  // namespace vantorra
