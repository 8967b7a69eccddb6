/*
 * Workers share one locked queue: giving a job wakes one of them, and finishing wakes them all and
 * joins them.
 */
#include "server/DiskThread.h"

#include <algorithm>

namespace vantorra::server {

DiskThread::DiskThread(int threads) {
    for (int i = 0; i < std::max(threads, 1); ++i) threads_.emplace_back([this] { work(); });
}

int DiskThread::computingThreadsFor(int cores) {
    constexpr int fewest = 2;
    constexpr int most = 4;
    // Six cores give 3 threads, one gives 2 and sixteen give 4.
    return std::clamp(cores / 2, fewest, most);
}

void DiskThread::run(Host::Job job) {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    changed_.notify_one();
}

void DiskThread::finish() {
    {
        const std::lock_guard lock(mutex_);
        isFinishing_ = true;
        changed_.notify_all();
    }
    for (std::thread& thread : threads_)
        if (thread.joinable()) thread.join();
}

void DiskThread::work() {
    for (;;) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return isFinishing_ || !jobs_.empty(); });
        // Finishing ends a worker only once the queue is empty, so jobs already given still run.
        if (jobs_.empty()) return;
        const Host::Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // Unlocked first, so that others can be given, or run beside this one, meanwhile.
        lock.unlock();
        job();
    }
}

}  // namespace vantorra::server
