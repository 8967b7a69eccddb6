/*
 * Sends analytics events to the backend and merely logs how they fared. The game-start event takes
 * its route from the remote setting: telemetry with text tags, a player event with a structured
 * body, or nothing. Both routes get their players from `seatedPlayers`, which reads the room's
 * properties at the moment of the call. Telemetry also reads `pfContext`, so the login has to fill
 * that first.
 */
#include "account/PlayerEvents.h"

#include "account/BackendErrors.h"
#include "account/RemoteSettings.h"
#include "platform/services/RoomClient.h"

namespace vantorra {
namespace {

constexpr int asTelemetry = 1;
constexpr int asPlayerEvent = 2;
constexpr auto stakeKey = "GAME_START_COIN";

}  // namespace

void PlayerEvents::PlayfabCoinAddedEvent(int coin) {
    writePlayerEvent("player_offline_coin_added", wire::Value::Object{{"amount", coin}});
}

void PlayerEvents::PlayerGameStartedPlayfabEvent(int seatCount) {
    log_.info("AccountDataScript.PLAYFAB_USE_TELEMETRY_EVENTS->{}", remote_.PLAYFAB_USE_TELEMETRY_EVENTS);
    if (remote_.PLAYFAB_USE_TELEMETRY_EVENTS == asTelemetry) {
        TextMap tags = seatedPlayers(seatCount);
        // Tags hold text, so a stake of 250 travels as "250" here and as a number in the other
        // branch.
        tags[stakeKey] = std::to_string(remote_.GAME_START_COIN);
        writeTelemetryEvent("t_player_game_started", std::move(tags));
    } else if (remote_.PLAYFAB_USE_TELEMETRY_EVENTS == asPlayerEvent) {
        wire::Value body = wire::Value::Object{{stakeKey, remote_.GAME_START_COIN}};
        for (const auto& [key, player] : seatedPlayers(seatCount)) body.set(key, player);
        writePlayerEvent("player_game_started", body);
    }
}

TextMap PlayerEvents::seatedPlayers(int seatCount) const {
    TextMap players;
    const wire::Room* room = rooms_.room();
    // Without a room the loop does not run, and the event goes out with the stake alone.
    for (int seat = 0; room && seat < seatCount; ++seat) {
        const std::string key = fmt::format("SEAT{}", seat);
        const std::string& id = room->property(key).text();
        // Seats whose id is empty or -1 are left out, and the others keep their numbers: with
        // seats 0 and 2 taken, the result has player_0 and player_2 but no player_1.
        if (id.empty() || id == "-1") continue;
        players[fmt::format("player_{}", seat)] = id + "/" + room->property(key + "_DISPLAY_NAME").text();
    }
    return players;
}

void PlayerEvents::writePlayerEvent(const std::string& name, const wire::Value& body) {
    const auto CustomEventResult = [this] { log_.info("playfab CustomEventResult"); };
    backend_.writePlayerEvent(name, body, {lifetime_, CustomEventResult, OnPlayFabError(log_)});
}

void PlayerEvents::writeTelemetryEvent(const std::string& name, TextMap tags) {
    log_.info("Entity ID::{}", pfContext.ENTITY_ID);
    log_.info("Entity Type::{}", pfContext.ENTITY_TYPE);
    const TelemetryEvent event{name, "custom", pfContext.ENTITY_ID, pfContext.ENTITY_TYPE, std::move(tags), "payload"};
    const auto CustomEventResult_Telemetry = [this] { log_.info("playfab CustomEventResult telemetry event!"); };
    backend_.writeTelemetryEvents(pfContext, {event}, {lifetime_, CustomEventResult_Telemetry, OnPlayFabError(log_)});
}

}  // namespace vantorra
