#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vantorra::sim {

struct MonkeyOptions {
    std::uint64_t seed = 1;
    int taps = 1000;
};

struct MonkeyReport {
    int taps = 0;
    int faults = 0;
    /// How often a player was made to find his way back from wherever he had got to.
    int escapes = 0;
    int differentButtons = 0;
    /// The screens that had no way out, each with the command that leads there again.
    std::vector<std::string> deadEnds;

    std::string toJson() const;
};

/// Has several clients on one server tapped, dragged, typed into and backed out of at random, on a bad network.
MonkeyReport runMonkey(const MonkeyOptions& options);

}  // namespace vantorra::sim
