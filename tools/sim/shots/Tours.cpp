/*
 * Runs the chosen tours one after another through a single studio and sums up what went wrong. A
 * table pairs names with functions, and each chosen tour gets a fresh world. Stuck tours are
 * counted as they happen, while the faults of pictures gather in the studio and are added at the
 * end.
 */
#include "sim/shots/Tours.h"

#include <vector>

namespace vantorra::sim {
namespace {

struct Tour {
    std::string_view name;
    void (*take)(Studio&);
};

std::vector<Tour> allTours() {
    return {
        // login
        {"login", tourLogin},
        {"login-notices", tourLoginNotices},

        // lobby
        {"lobby", tourLobby},
        {"lobby-rooms", tourRooms},
        {"lobby-wheel", tourWheel},
        {"lobby-tournament", tourTournament},

        // table
        {"table-ihaleli", tourIhaleli},
        {"table-victory", tourVictory},
        {"table-troubles", tourTableTroubles},
        {"table-ihalesiz", tourIhalesiz},
        {"table-esli", tourEsli},
        {"table-gommeli", tourGommeli},

        // social
        {"social-friends", tourFriends},
        {"social-table", tourChatAndGifts},

        // shop
        {"shop", tourShop},
        {"shop-offer", tourOffer},
        {"shop-ads", tourAds},
        {"shop-support", tourSupport},
    };
}

}  // namespace

bool takeShots(const ShotOptions& options) {
    std::vector<Tour> tours = allTours();
    // The option is a prefix: "table" keeps the six table tours, "shop-ads" just one.
    std::erase_if(tours, [&](const Tour& tour) { return !tour.name.starts_with(options.tour); });
    if (tours.empty()) throw Failure("there is no tour named " + options.tour);

    Studio studio(options);
    std::size_t faults = 0;
    for (const Tour& tour : tours) {
        // A Failure ends only its own tour: earlier pictures and faults stay, and the next tour
        // still runs.
        try {
            studio.newWorld();
            tour.take(studio);
        } catch (const Failure& failure) {
            fmt::print(stderr, "tour {}: {}\n", tour.name, failure.what());
            ++faults;
        }
    }
    for (const std::string& fault : studio.faults()) fmt::print(stderr, "{}\n", fault);
    // One stuck tour and two fault lines make 3, so the result is false.
    faults += studio.faults().size();
    fmt::print("{} pictures in {}, {} faults\n", studio.pictures(), options.folder.string(), faults);
    return faults == 0;
}

}  // namespace vantorra::sim
