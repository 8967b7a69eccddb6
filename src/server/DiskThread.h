#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "server/Host.h"

namespace vantorra::server {

/// Runs jobs one after another, away from the core's thread.
class DiskThread {
public:
    DiskThread() : thread_([this] { work(); }) {}
    ~DiskThread() { finish(); }

    void run(Host::Job job);
    /// Returns when every job given so far has run. Later ones never do.
    void finish();

private:
    void work();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Host::Job> jobs_;
    bool isFinishing_ = false;
    std::thread thread_;
};

}  // namespace vantorra::server
