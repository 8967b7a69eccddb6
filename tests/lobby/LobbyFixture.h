#pragma once

#include <gtest/gtest.h>

#include "app/Client.h"
#include "sim/Errands.h"
#include "sim/World.h"

namespace vantorra {

/// A world with one guest, `ada`, standing in its lobby.
class InLobby : public testing::Test {
protected:
    explicit InLobby(sim::WorldOptions options = {}) : world(std::move(options)), ada(guest()) {}

    sim::Player& guest() {
        sim::Player& player = world.launchPlayer();
        sim::logInAsGuest(player);
        return player;
    }

    static const wire::Room* roomOf(sim::Player& player) { return player.client().rooms.room(); }

    [[nodiscard]] bool reaches(sim::Player& player, Phase phase, Seconds limit = sim::Player::patience) {
        return world.runUntil(
            [&] {
                const auto status = player.client().table.status();
                return status && status->phase == phase;
            },
            limit);
    }

    /// The service takes no room named after such an id.
    static void spoilPrivateRoomNames(sim::Player& player) {
        player.client().account.profile.PLAYFAB_ID.assign(wire::maxPropertyBytes, 'A');
    }

    sim::World world;
    sim::Player& ada;
};

}  // namespace vantorra
