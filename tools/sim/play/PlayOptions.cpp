/*
 * Translates between the text of the command line and the options of a run. Names of faults and
 * modes are checked here, and an unknown one throws. The way back, from options to a command, lets
 * a failed world be replayed by itself.
 */
#include "sim/play/PlayOptions.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/core.h>
#include <sched.h>

#include "variants/esli/EsliRules.h"
#include "variants/gommeli/GommeliRules.h"
#include "variants/ihaleli/IhaleliRules.h"
#include "variants/ihalesiz/IhalesizRules.h"

namespace vantorra::sim {
namespace {

/// In the order of `Fault`.
constexpr std::array<std::string_view, 8> faultNames{"latency", "drop", "pause",   "restart",
                                                     "leave",   "idle", "backend", "hostile"};

}  // namespace

std::set<Fault> parseFaults(std::string_view list) {
    std::set<Fault> faults;
    while (!list.empty()) {
        const std::string_view name = list.substr(0, list.find(','));
        // The last name has no comma after it, hence the limit. For "drop,pause", 5 characters go
        // first, then min(6, 5) = 5, and the list is empty. A trailing comma is accepted, but an
        // empty name between two commas throws.
        list.remove_prefix(std::min(name.size() + 1, list.size()));
        if (name != "all" && std::ranges::find(faultNames, name) == faultNames.end()) {
            throw std::invalid_argument(fmt::format("there is no fault named \"{}\"", name));
        }
        for (std::size_t index = 0; index < faultNames.size(); ++index) {
            // The index becomes the enum value, so a new fault needs its name at the same place in
            // both lists.
            if (name == "all" || name == faultNames[index]) faults.insert(static_cast<Fault>(index));
        }
    }
    return faults;
}

std::string_view nameOf(Fault fault) {
    return faultNames[static_cast<std::size_t>(fault)];
}

Mode parseMode(std::string_view name) {
    // The two generations of Ihalesiz bots are scored and paid alike.
    for (const Mode& mode :
         {Mode{"ihaleli", "PhotonRPCIhaleli_", ihaleliRules()},
          Mode{"ihalesiz", "PhotonRPCIhalesiz_", ihalesizRules(false)}, Mode{"esli", "PhotonRPCEsli_", esliRules()},
          Mode{"gommeli", "PhotonRPCGommeli_", gommeliRules()}}) {
        if (mode.name == name) return mode;
    }
    throw std::invalid_argument(fmt::format("there is no mode named \"{}\"", name));
}

int usableCores() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    // Also fails where the kernel's CPU mask is larger than cpu_set_t; the run then uses one
    // thread.
    if (sched_getaffinity(0, sizeof(cores), &cores) != 0) return 1;
    return std::max(CPU_COUNT(&cores), 1);
}

// Leaves out --jobs, which does not change what a run reports.
std::string commandLine(const PlayOptions& options) {
    std::string line = fmt::format("vantorra-sim play --mode {} --humans {} --deals {} --matches {} --seed {}",
                                   options.mode, options.humans, options.deals, options.matches, options.seed);
    if (options.matchesPerWorld != PlayOptions().matchesPerWorld) {
        line += fmt::format(" --matches-per-world {}", options.matchesPerWorld);
    }
    for (const Fault fault : options.faults) {
        // The set holds no duplicates, so only its first fault equals the first: drop and pause
        // give " --faults drop,pause".
        line += fault == *options.faults.begin() ? " --faults " : ",";
        line += nameOf(fault);
    }
    for (const auto& [key, value] : options.titleData) line += fmt::format(" --set '{}={}'", key, value);
    return line;
}

}  // namespace vantorra::sim
