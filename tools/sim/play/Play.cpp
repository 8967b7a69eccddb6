#include "sim/play/Play.h"

#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "sim/play/Sitting.h"
#include "wire/Json.h"

namespace vantorra::sim {
namespace {

/// DIR/<mode>.jsonl with a line for each deal, and DIR/matches.jsonl with one for each match.
class RecordFiles {
public:
    RecordFiles(const std::filesystem::path& folder, const Mode& mode) : mode_(mode) {
        std::filesystem::create_directories(folder);
        deals_.open(folder / fmt::format("{}.jsonl", mode.name));
        matches_.open(folder / "matches.jsonl");
    }

    void write(const Match& match) {
        for (const std::string& record : match.records) deals_ << record << '\n';
        if (match.totals) {
            matches_ << fmt::format(R"({{"mode":"{}","stake":{},"deals":[{}],"totals":{},"prizes":{},"xp":{}}})",
                                    mode_.name, *match.stake, fmt::join(match.records, ","), bySeat(*match.totals),
                                    bySeat(match.prizes), bySeat(match.xp))
                     << '\n';
        }
        if (!deals_.flush() || !matches_.flush()) throw std::runtime_error("the records cannot be written");
    }

private:
    template <class Number>
    std::string bySeat(const PerSeat<Number>& numbers) const {
        wire::Value list;
        for (const Seat seat : seats(mode_.rules.size.seatCount)) {
            const std::optional<int> number = numbers[seat];
            list.push(number ? wire::Value(*number) : nullptr);
        }
        return wire::toJson(list);
    }

    const Mode& mode_;
    std::ofstream deals_;
    std::ofstream matches_;
};

}  // namespace

std::string Tally::toJson() const {
    return fmt::format(R"({{"matches":{},"deals":{},"moves":{},"room_errors":{},"divergences":{},"coin_mismatches":{},)"
                       R"("hangs":{},"faults":{},"rejoins":{},"master_switches":{},"resumed_alone":{},)"
                       R"("simulated_seconds":{:.2f},"wall_seconds":{:.3f},"digest":"{:016x}"}})",
                       matches, deals, moves, roomErrors, divergences, coinMismatches, hangs, faults, rejoins,
                       masterSwitches, resumedAlone, simulatedSeconds, wallSeconds, digest);
}

Tally playMatches(const PlayOptions& options) {
    const Mode mode = parseMode(options.mode);
    if (options.humans < 1 || options.humans > mode.rules.size.seatCount) {
        throw std::invalid_argument(fmt::format("{} seats 1 to {} humans", mode.name, mode.rules.size.seatCount));
    }
    std::optional<RecordFiles> records;
    if (!options.recordsFolder.empty()) records.emplace(options.recordsFolder, mode);

    const auto start = std::chrono::steady_clock::now();
    Tally tally;
    Digest digest;
    PlayOptions next = options;
    // A world that stops at a breach still counts as played, so that the run comes to an end.
    for (int left = options.matches; left > 0; left -= next.matches, next.seed = nextSeed(next.seed)) {
        next.matches = std::min(left, options.matchesPerWorld);
        const std::size_t earlierBreaches = tally.breaches.size();
        Sitting sitting(next, mode, tally);
        sitting.play([&records](const Match& match) {
            if (records) records->write(match);
        });
        if (tally.breaches.size() > earlierBreaches) tally.breaches.push_back("replay: " + commandLine(next));

        tally.simulatedSeconds += sitting.world().elapsed().count();
        digest.add(std::to_string(sitting.world().digest.value()));
    }
    tally.digest = digest.value();
    tally.wallSeconds = Seconds(std::chrono::steady_clock::now() - start).count();
    return tally;
}

}  // namespace vantorra::sim
