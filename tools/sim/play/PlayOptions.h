#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "rules/VariantRules.h"

namespace vantorra::sim {

enum class Fault { Latency, Drop, Pause, Restart, Leave, Idle, Backend, Hostile };

/// Reads "drop,pause" or "all". Throws `std::invalid_argument` for a name that is no fault.
std::set<Fault> parseFaults(std::string_view list);
std::string_view nameOf(Fault fault);

/// A variant as the simulator knows it.
struct Mode {
    std::string_view name;  ///< On the command line, and of its folder of deal records.
    std::string_view messagePrefix;
    const VariantRules& rules;
};

/// Throws `std::invalid_argument` for a name that is no variant.
Mode parseMode(std::string_view name);

struct PlayOptions {
    std::string mode = "ihaleli";
    int humans = 1;
    int deals = 1;
    int matches = 1;
    std::uint64_t seed = 1;
    /// After so many matches the run goes on in a fresh world with a seed of its own, so that a breach replays quickly.
    int matchesPerWorld = 10;
    /// Worlds played at once, each on a thread of its own. Whatever their number, a run reports the same. On a real
    /// server, one.
    int jobs = 1;
    std::set<Fault> faults;
    std::map<std::string, std::string> titleData;
    /// Where to write the deal records; empty for nowhere.
    std::string recordsFolder;
    /// A real server to play on; empty for the simulated one.
    std::string serverUrl;
    /// The authority that a real server's certificate must come from, when it is not one the system trusts.
    std::string caFile;
};

/// The cores that this process may run on, as its affinity allows: at least one.
int usableCores();

/// The command that runs these options.
std::string commandLine(const PlayOptions& options);

}  // namespace vantorra::sim
