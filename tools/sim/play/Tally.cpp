/*
 * Sums the counts of several runs and writes them out as one line of JSON.
 */
#include "sim/play/Tally.h"

#include <fmt/format.h>

namespace vantorra::sim {

// Appends the other's breaches after the ones already here. `wallSeconds` and `digest` keep this
// tally's own values.
void Tally::add(const Tally& other) {
    matches += other.matches;
    deals += other.deals;
    moves += other.moves;
    faults += other.faults;
    rejoins += other.rejoins;
    masterSwitches += other.masterSwitches;
    resumedAlone += other.resumedAlone;
    roomErrors += other.roomErrors;
    divergences += other.divergences;
    coinMismatches += other.coinMismatches;
    hangs += other.hangs;
    breaches.insert(breaches.end(), other.breaches.begin(), other.breaches.end());
    simulatedSeconds += other.simulatedSeconds;
}

std::string Tally::toJson() const {
    // Doubled braces print as single ones, and values fill the placeholders by position, so keys
    // and arguments must change together. The digest is padded to 16 hex digits: 255 gives
    // "00000000000000ff".
    return fmt::format(R"({{"matches":{},"deals":{},"moves":{},"room_errors":{},"divergences":{},"coin_mismatches":{},)"
                       R"("hangs":{},"faults":{},"rejoins":{},"master_switches":{},"resumed_alone":{},)"
                       R"("simulated_seconds":{:.2f},"wall_seconds":{:.3f},"digest":"{:016x}"}})",
                       matches, deals, moves, roomErrors, divergences, coinMismatches, hangs, faults, rejoins,
                       masterSwitches, resumedAlone, simulatedSeconds, wallSeconds, digest);
}

}  // namespace vantorra::sim
