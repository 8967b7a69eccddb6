#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace vantorra {

/// Threads that share out the rows of one piece of painting with the thread that asks for it, so that a large turned
/// picture, the slowest thing a frame paints, takes a share of the time on a machine with cores to spare. Each band
/// of rows is painted by one thread alone. The threads sleep between pieces.
class RowWorkers {
public:
    /// One helper for each core beyond the first, up to `mostHelpers`.
    explicit RowWorkers(unsigned mostHelpers);
    RowWorkers(const RowWorkers&) = delete;
    RowWorkers& operator=(const RowWorkers&) = delete;
    ~RowWorkers();

    /// Calls `paint(top, bottom)` on bands that together cover [top, bottom) once, some on other threads, and
    /// returns when all are painted; no rows, no call. `paint` must only write to its own rows.
    void run(int top, int bottom, const std::function<void(int top, int bottom)>& paint);

private:
    void work(std::size_t helper);

    std::mutex mutex_;
    std::condition_variable hasWork_;
    std::condition_variable isDone_;
    const std::function<void(int, int)>* paint_ = nullptr;
    std::vector<int> edges_;  ///< Band i runs from edges_[i] to edges_[i + 1]; the asking thread paints band 0.
    std::uint64_t piece_ = 0;
    std::size_t unfinished_ = 0;
    bool isStopping_ = false;
    std::vector<std::thread> helpers_;
};

}  // namespace vantorra
