/*
 * Turns finished matches into lines of JSON and appends them to two files. The lines are first
 * gathered in memory for each world, so that worlds played at once can be written in a fixed
 * order.
 */
#include "sim/play/Records.h"

#include <stdexcept>

#include <fmt/format.h>

#include "wire/Json.h"

namespace vantorra::sim {
namespace {

template <class Number>
std::string bySeat(const PerSeat<Number>& numbers, const Mode& mode) {
    wire::Value list;
    for (const Seat seat : seats(mode.rules.size.seatCount)) {
        const std::optional<int> number = numbers[seat];
        // A seat without a number keeps its place as null, as in [200,null,null,0].
        list.push(number ? wire::Value(*number) : nullptr);
    }
    return wire::toJson(list);
}

}  // namespace

void MatchRecords::add(const Match& match, const Mode& mode) {
    for (const std::string& record : match.records) {
        deals += record;
        deals += '\n';
    }
    // An unsettled match leaves its deals but no line of its own. The referee sets stake and
    // totals together, so the stake can be read below.
    if (!match.totals) return;
    matches += fmt::format(R"({{"mode":"{}","stake":{},"deals":[{}],"totals":{},"prizes":{},"xp":{}}})", mode.name,
                           *match.stake, fmt::join(match.records, ","), bySeat(*match.totals, mode),
                           bySeat(match.prizes, mode), bySeat(match.xp, mode));
    matches += '\n';
}

RecordFiles::RecordFiles(const std::filesystem::path& folder, const Mode& mode) {
    std::filesystem::create_directories(folder);
    deals_.open(folder / fmt::format("{}.jsonl", mode.name));
    matches_.open(folder / "matches.jsonl");
}

void RecordFiles::write(const MatchRecords& records) {
    deals_ << records.deals;
    matches_ << records.matches;
    // Flushing brings out errors that buffering would hide, and a file that failed to open fails
    // here too.
    if (!deals_.flush() || !matches_.flush()) throw std::runtime_error("the records cannot be written");
}

}  // namespace vantorra::sim
