#include "sim/play/WorldRunner.h"

#include <algorithm>

namespace vantorra::sim {
namespace {

/// How many worlds each thread may be ahead of the one to be handed over next, so that a slow world does not leave
/// the results of all the others waiting in memory.
constexpr std::size_t worldsAheadPerJob = 4;

}  // namespace

WorldRunner::WorldRunner(std::size_t worlds, int jobs, Play play)
    : worlds_(worlds), ahead_(worldsAheadPerJob * static_cast<std::size_t>(std::max(jobs, 1))), play_(std::move(play)) {
    const std::size_t threads = std::min(worlds, static_cast<std::size_t>(std::max(jobs, 1)));
    if (threads < 2) return;
    threads_.reserve(threads);
    for (std::size_t count = 0; count < threads; ++count) threads_.emplace_back([this] { work(); });
}

WorldRunner::~WorldRunner() {
    {
        const std::lock_guard lock(mutex_);
        isStopping_ = true;
    }
    changed_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

WorldResult WorldRunner::next() {
    if (threads_.empty()) return play_(handedOver_++);

    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return finished_.contains(handedOver_); });
    const auto found = finished_.find(handedOver_);
    WorldResult result = std::move(found->second);
    finished_.erase(found);
    ++handedOver_;
    lock.unlock();
    changed_.notify_all();
    return result;
}

bool WorldRunner::mayStartAnother() const {
    return started_ < worlds_ && started_ < handedOver_ + ahead_;
}

void WorldRunner::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return isStopping_ || started_ == worlds_ || mayStartAnother(); });
        if (isStopping_ || started_ == worlds_) return;
        const std::size_t world = started_++;
        lock.unlock();
        WorldResult result = play_(world);
        lock.lock();
        finished_.emplace(world, std::move(result));
        changed_.notify_all();
    }
}

}  // namespace vantorra::sim
