#pragma once

#include <gtest/gtest.h>

#include "app/Client.h"
#include "server/BackOffice.h"
#include "sim/Errands.h"
#include "sim/SocialErrands.h"
#include "sim/World.h"

namespace vantorra {

/// Two strangers in the lobby.
struct TwoPlayers : testing::Test {
    explicit TwoPlayers(sim::WorldOptions options = {}) : world(std::move(options)) {}

    sim::Player& enter(const std::string& name) { return sim::enterLobbyAs(world.launchPlayer(), name); }

    /// Sends any text as a private message, as a tampered game could, and gives it time to arrive.
    void whisper(sim::Player& from, const std::string& toId, const std::string& text) {
        ASSERT_TRUE(from.client().chat.sendPrivateMessage(toId, text));
        world.runFor(3s);
    }

    /// From now on, none of the player's requests that mention `word` reaches the server.
    static void loseRequests(sim::Player& player, std::string_view word) {
        player.http.fate = [word](const wire::HttpRequest& request) {
            const bool isLost = (request.url + request.body).find(word) != std::string::npos;
            return isLost ? sim::SimHttp::Fate::Lost : sim::SimHttp::Fate::Served;
        };
    }

    sim::World world;
    sim::Player& ada = enter("Ada Lale Kaya");
    sim::Player& can = enter("Can Demir");
    const std::string adaId = sim::accountId(ada);
    const std::string canId = sim::accountId(can);
};

}  // namespace vantorra
