#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "server/Host.h"

namespace vantorra::server {

/// Runs jobs away from the core's thread, starting them in the order given: on one thread, one after another.
class DiskThread {
public:
    explicit DiskThread(int threads = 1);
    ~DiskThread() { finish(); }

    /// Threads for work that only computes, such as hashing passwords: more than one, so that one address's sign-ins
    /// cannot hold up everybody's, and not so many that they crowd out the sockets.
    static int computingThreadsFor(int cores);

    void run(Host::Job job);
    /// Returns when every job given so far has run. Later ones never do.
    void finish();

private:
    void work();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Host::Job> jobs_;
    bool isFinishing_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace vantorra::server
