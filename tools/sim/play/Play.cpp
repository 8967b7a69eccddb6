#include "sim/play/Play.h"

#include <fmt/format.h>

#include "sim/play/Sitting.h"
#include "sim/play/WorldRunner.h"

namespace vantorra::sim {
namespace {

/// The options of each world in turn: as many matches as fit in one, and each world with the seed after the last.
std::vector<PlayOptions> splitIntoWorlds(const PlayOptions& options) {
    std::vector<PlayOptions> worlds;
    PlayOptions next = options;
    for (int left = options.matches; left > 0; left -= next.matches, next.seed = nextSeed(next.seed)) {
        next.matches = std::min(left, options.matchesPerWorld);
        worlds.push_back(next);
    }
    return worlds;
}

/// Why a run that played no deal is worth nothing, as far as its counts tell; empty when it played one.
std::string whyNothingWasPlayed(const Tally& tally) {
    if (tally.deals > 0) return {};
    if (tally.matches == 0) return "no deal was played: no match began";
    return fmt::format("no deal was played: {} matches began, {} moves were made, and no deal was scored",
                       tally.matches, tally.moves);
}

}  // namespace

WorldResult playWorld(const PlayOptions& options, bool keepsRecords) {
    WorldResult result;
    try {
        const Mode mode = parseMode(options.mode);
        Sitting sitting(options, mode, result.tally);
        sitting.play([&](const Match& match) {
            if (keepsRecords) result.records.add(match, mode);
        });
        result.tally.simulatedSeconds = sitting.world().elapsed().count();
        result.tally.digest = sitting.world().digest.value();
    } catch (...) {
        // Not a breach, which the sitting reports itself: the run raises it when this world's turn comes.
        result.error = std::current_exception();
    }
    return result;
}

Tally playMatches(const PlayOptions& options, const WorldPlay& play) {
    const Mode mode = parseMode(options.mode);
    if (options.humans < 1 || options.humans > mode.rules.size.seatCount) {
        throw std::invalid_argument(fmt::format("{} seats 1 to {} humans", mode.name, mode.rules.size.seatCount));
    }
    std::optional<RecordFiles> records;
    if (!options.recordsFolder.empty()) records.emplace(options.recordsFolder, mode);

    const auto start = std::chrono::steady_clock::now();
    const std::vector<PlayOptions> worlds = splitIntoWorlds(options);
    // On a real server the worlds would meet in one lobby, and sit down at each other's tables.
    const int jobs = options.serverUrl.empty() ? options.jobs : 1;
    WorldRunner runner(worlds.size(), jobs, [&worlds, &play, keepsRecords = records.has_value()](std::size_t world) {
        return play(worlds[world], keepsRecords);
    });
    Tally tally;
    Digest digest;
    // The worlds are counted in order, however many play at once. A world that stops at a breach counts as played,
    // so that the run comes to an end, and the others are played all the same.
    for (const PlayOptions& world : worlds) {
        const WorldResult result = runner.next();
        if (result.error) std::rethrow_exception(result.error);
        if (records) records->write(result.records);
        tally.add(result.tally);
        if (!result.tally.breaches.empty()) tally.breaches.push_back("replay: " + commandLine(world));
        digest.add(std::to_string(result.tally.digest));
    }
    // A run that checked nothing has not passed, whatever else it found.
    if (const std::string reason = whyNothingWasPlayed(tally); !reason.empty()) tally.breaches.push_back(reason);
    tally.digest = digest.value();
    tally.wallSeconds = Seconds(std::chrono::steady_clock::now() - start).count();
    return tally;
}

}  // namespace vantorra::sim
