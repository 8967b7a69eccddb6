#include "server/DiskThread.h"

namespace vantorra::server {

void DiskThread::run(Host::Job job) {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    changed_.notify_one();
}

void DiskThread::finish() {
    {
        const std::lock_guard lock(mutex_);
        isFinishing_ = true;
        changed_.notify_one();
    }
    if (thread_.joinable()) thread_.join();
}

void DiskThread::work() {
    for (;;) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return isFinishing_ || !jobs_.empty(); });
        if (jobs_.empty()) return;
        const Host::Job job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        job();
    }
}

}  // namespace vantorra::server
