/*
 * Splits a range of rows into bands and paints them on the calling thread and on sleeping helpers.
 * One mutex guards the current piece and the next free band; it is let go while a band is painted.
 * The caller leaves only when the count of unfinished bands is zero.
 */
#include "platform/desktop/RowWorkers.h"

#include <algorithm>

namespace vantorra {
namespace {

/// Enough rows for a band to be worth handing over, and few enough that a large picture makes several a thread.
constexpr int bandRows = 16;

}  // namespace

RowWorkers::RowWorkers(unsigned mostHelpers) {
    const unsigned cores = std::max(std::thread::hardware_concurrency(), 1u);
    for (unsigned helper = 0; helper < std::min(cores - 1, mostHelpers); ++helper)
        helpers_.emplace_back([this] { work(); });
}

RowWorkers::~RowWorkers() {
    {
        // Without the lock, a helper that has just tested the flag but is not yet asleep would
        // miss the wake-up and never be joined.
        const std::scoped_lock lock(mutex_);
        isStopping_ = true;
    }
    hasWork_.notify_all();
    for (std::thread& helper : helpers_) helper.join();
}

void RowWorkers::run(int top, int bottom, const std::function<void(int, int)>& paint) {
    if (bottom <= top) return;
    if (helpers_.empty() || bottom - top <= bandRows) return paint(top, bottom);
    std::unique_lock lock(mutex_);
    paint_ = &paint;
    top_ = nextTop_ = top;
    bottom_ = bottom;
    // Rounded up: 40 rows make 3 bands, of 16, 16 and 8.
    unfinished_ = (bottom - top + bandRows - 1) / bandRows;
    lock.unlock();
    hasWork_.notify_all();
    lock.lock();
    paintBands(lock);
    isDone_.wait(lock, [this] { return unfinished_ == 0; });
    // The function belongs to the caller, so the pointer must not outlive this call.
    paint_ = nullptr;
}

void RowWorkers::paintBands(std::unique_lock<std::mutex>& lock) {
    while (paint_ && nextTop_ < bottom_) {
        const int top = nextTop_, bottom = std::min(top + bandRows, bottom_);
        nextTop_ = bottom;
        const auto* paint = paint_;
        lock.unlock();
        (*paint)(top, bottom);
        lock.lock();
        if (--unfinished_ == 0) isDone_.notify_one();
    }
}

void RowWorkers::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        hasWork_.wait(lock, [this] { return isStopping_ || (paint_ && nextTop_ < bottom_); });
        if (isStopping_) return;
        paintBands(lock);
    }
}

}  // namespace vantorra
