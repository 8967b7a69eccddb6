/*
 * Translates between a table's terms and what the room service stores and searches. roomOption
 * writes the terms as room properties, and the query builders ask for the same keys, so a key or
 * value changed on one side has to change on the other. The quick play functions derive from a
 * player's balance the highest stake to look for and the stake to open with. Nothing here keeps
 * state; limits and version come from the remote settings passed in.
 */
#include "lobby/TableTerms.h"

#include <fmt/core.h>

#include "account/Numbers.h"
#include "account/RemoteSettings.h"
#include "account/text/LocalizationManager.h"
#include "platform/device/Random.h"
#include "rules/Scoring.h"

namespace vantorra {
namespace {

constexpr auto lobbyName = "myLobby";
constexpr auto modeTitle = "GAME_MODE";
constexpr auto privacy = "PRIVATE";
constexpr auto tier = "TIER";
constexpr auto gameCoin = "GAME_COIN";
constexpr auto chatEnabled = "CHAT_ENABLED";
constexpr int onlyTier = 1;
constexpr int lowestNameSuffix = 10'000;
constexpr int nameSuffixEnd = 99'999;

// A mode without a text key gets an empty name, with no lookup attempted.
std::string modeName(GameMode mode, const LocalizationManager& texts) {
    const std::string_view key = modeNameKey(mode);
    return key.empty() ? std::string() : texts.GetLocalizedText(key);
}

}  // namespace

// Text such as "250" is parsed, and anything else is asked for its integer. Callers have to handle
// an empty result.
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
    return mode == GameMode::Gommeli || mode == GameMode::Duror358 ? 3 : maxSeats;
}

wire::RoomOptions roomOption(const TableTerms& terms, const RemoteSettings& remote, const LocalizationManager& texts) {
    wire::RoomOptions options{.maxPlayers = maxPlayersOnRoom(terms.mode),
                              .properties = {{roomKey::stake, terms.stake},
                                             {roomKey::mode, modeCode(terms.mode)},
                                             {roomKey::isClosed, int{terms.isPrivate}},
                                             {roomKey::version, remote.APP_VERSION_NUMBER},
                                             {modeTitle, modeName(terms.mode, texts)},
                                             {roomKey::deals, terms.deals},
                                             {privacy, int{terms.isPrivate}},
                                             {tier, onlyTier},
                                             {gameCoin, terms.stake}},
                              .listedProperties = {roomKey::stake, roomKey::mode, roomKey::isClosed, roomKey::version,
                                                   modeTitle, roomKey::deals},
                              .lobby = lobbyName};
    // When chat was left undecided the key is absent altogether, which differs from a 0 for chat
    // switched off.
    if (terms.isChatEnabled) {
        options.properties.emplace(chatEnabled, int{*terms.isChatEnabled});
        options.listedProperties.emplace_back(chatEnabled);
    }
    options.listedProperties.emplace_back(gameCoin);
    return options;
}

std::string privateRoomName(const std::string& playerId, Random& random) {
    return fmt::format("{}_{}", playerId, random.range(lowestNameSuffix, nameSuffixEnd));
}

// With a balance of 5000 and a ratio of 20 the share is 1000, which then has to lie between the
// two configured limits. The upper limit is compared while the share is still a float, so a huge
// share is not converted to int.
int quickPlayCeiling(int balance, const RemoteSettings& remote) {
    const float share = static_cast<float>(balance) * static_cast<float>(remote.ROOM_SEARCH_RATIO) / 100;
    if (share > static_cast<float>(remote.MAX_SEARCH_ROOM_COIN)) return remote.MAX_SEARCH_ROOM_COIN;
    return std::max(truncateToInt(share), remote.MIN_START_COIN);
}

// The lower limit is applied last, so even a zero balance yields MIN_START_COIN. Whether the
// player can pay that is not decided here.
int quickPlayStake(int balance, const RemoteSettings& remote) {
    const int share = scaleStake(balance, remote.CREATE_ROOM_MULTIPLIER);
    return std::max(std::min(share, remote.MAX_SEARCH_ROOM_COIN), remote.MIN_START_COIN);
}

wire::RoomQuery quickPlayQuery(GameMode mode, int balance, const RemoteSettings& remote,
                               const LocalizationManager& texts) {
    // C2 = 0 leaves out private tables and public ones already started. GAME_MODE is compared with
    // the display name, so it must come from modeName, just as in roomOption.
    return {.lobby = lobbyName,
            .filter = fmt::format("C0 <= {} AND C1 = {} AND C2 = 0 AND C3 = {}", quickPlayCeiling(balance, remote),
                                  modeCode(mode), remote.APP_VERSION_NUMBER),
            .expectedProperties = {{modeTitle, modeName(mode, texts)}, {privacy, 0}, {tier, onlyTier}}};
}

wire::RoomQuery searchQuery(GameMode mode, int low, int high, const RemoteSettings& remote) {
    return {.lobby = lobbyName,
            .filter = fmt::format("C1 = {} AND C0 >= {} AND C0 <= {} AND C2 = 0 AND C3 = {}", modeCode(mode), low, high,
                                  remote.APP_VERSION_NUMBER)};
}

wire::RoomQuery tournamentQuery() {
    constexpr int tournamentOnly = 2;
    // PRIVATE is 2 here, while roomOption writes only 0 or 1, so ordinary tables do not match.
    // GAME_MODE holds the mode's code instead of its name.
    return {
        .expectedProperties = {{modeTitle, modeCode(GameMode::Ihaleli)}, {privacy, tournamentOnly}, {tier, onlyTier}}};
}

}  // namespace vantorra
