#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "platform/desktop/Fonts.h"
#include "platform/desktop/OffscreenRenderer.h"
#include "sim/World.h"

namespace vantorra::sim {

struct ShotOptions {
    Vec2 size{750, 1334};
    std::string language = "en";
    std::filesystem::path folder;
    /// Empty for every tour.
    std::string tour;
    /// Also find fault with the layout of each picture.
    bool checksLayout = false;
};

/// Where the tours take their pictures: it makes worlds of one screen size, and checks the texts of each picture.
class Studio {
public:
    explicit Studio(ShotOptions options);

    /// A fresh world in place of the last, whose players are gone with it.
    World& newWorld(WorldOptions options = {});
    /// A player of the current world whose device speaks the studio's language, with the game started.
    Player& launchPlayer(PlayerOptions options = {});
    const std::string& language() const { return options_.language; }

    /// Lets the world run for `settle`, then saves what the player sees as NAME.png.
    void shoot(Player& player, const std::string& name, Seconds settle = 1s);

    /// The texts that overflowed their boxes or were not found in the tables, and what the layout check found.
    const std::set<std::string>& faults() const { return faults_; }
    int pictures() const { return pictures_; }

private:
    ShotOptions options_;
    Fonts fonts_;
    OffscreenRenderer renderer_;
    std::unique_ptr<World> world_;
    std::set<std::string> faults_;
    int pictures_ = 0;
};

}  // namespace vantorra::sim
