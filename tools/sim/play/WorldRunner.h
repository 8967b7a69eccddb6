#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "sim/play/Records.h"
#include "sim/play/Tally.h"

namespace vantorra::sim {

/// What one world of a run did, kept until it is that world's turn to be counted.
struct WorldResult {
    /// Its own counts and breaches, its simulated time, and the digest of its network.
    Tally tally;
    MatchRecords records;
    /// What stopped the world other than a breach, to be raised in its turn.
    std::exception_ptr error;
};

/// Plays the worlds of a run on up to `jobs` threads at once, and hands their results over in world order, whatever
/// order they finish in. With one job it plays each world on the calling thread, when its result is asked for.
class WorldRunner {
public:
    /// Plays one world; what goes wrong goes into its result, and nothing is thrown.
    using Play = std::function<WorldResult(std::size_t world)>;

    WorldRunner(std::size_t worlds, int jobs, Play play);
    /// Lets the threads finish the worlds they are playing, and plays no more.
    ~WorldRunner();
    WorldRunner(const WorldRunner&) = delete;
    WorldRunner& operator=(const WorldRunner&) = delete;

    /// Waits for the result of the next world in order. There must be one left.
    WorldResult next();

private:
    void work();
    bool mayStartAnother() const;

    const std::size_t worlds_;
    const std::size_t ahead_;
    Play play_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::size_t started_ = 0;
    std::size_t handedOver_ = 0;
    bool isStopping_ = false;
    std::map<std::size_t, WorldResult> finished_;
    std::vector<std::thread> threads_;
};

}  // namespace vantorra::sim
