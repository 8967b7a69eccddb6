#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "sim/play/Match.h"
#include "sim/play/PlayOptions.h"

namespace vantorra::sim {

/// The lines that one world's matches leave in the records, kept until it is that world's turn to write them.
struct MatchRecords {
    /// A line for each deal.
    std::string deals;
    /// A line for each match that was settled.
    std::string matches;

    void add(const Match& match, const Mode& mode);
};

/// DIR/<mode>.jsonl with a line for each deal, and DIR/matches.jsonl with one for each match.
class RecordFiles {
public:
    RecordFiles(const std::filesystem::path& folder, const Mode& mode);

    /// Throws `std::runtime_error` if they cannot be written.
    void write(const MatchRecords& records);

private:
    std::ofstream deals_;
    std::ofstream matches_;
};

}  // namespace vantorra::sim
