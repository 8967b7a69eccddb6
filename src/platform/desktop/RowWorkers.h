#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace vantorra {

/// Threads that share out the rows of one piece of painting with the thread that asks for it, so that a large turned
/// picture, the slowest thing a frame paints, takes a share of the time on a machine with cores to spare. The rows are
/// cut into narrow bands, which each thread takes one after another while any are left, so that a thread that is
/// slow to start, or a band that holds more of the picture, holds up no other. The threads sleep between pieces.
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
    /// Paints bands while any are left. Called and left with the lock held.
    void paintBands(std::unique_lock<std::mutex>& lock);
    void work();

    std::mutex mutex_;
    std::condition_variable hasWork_;
    std::condition_variable isDone_;
    const std::function<void(int, int)>* paint_ = nullptr;
    int top_ = 0;
    int bottom_ = 0;
    int nextTop_ = 0;  ///< Of the first band that no thread has taken.
    int unfinished_ = 0;
    bool isStopping_ = false;
    std::vector<std::thread> helpers_;
};

}  // namespace vantorra
