#include "platform/desktop/RowWorkers.h"

#include <algorithm>

namespace vantorra {

RowWorkers::RowWorkers(unsigned mostHelpers) {
    const unsigned cores = std::max(std::thread::hardware_concurrency(), 1u);
    for (std::size_t helper = 0; helper < std::min(cores - 1, mostHelpers); ++helper)
        helpers_.emplace_back([this, helper] { work(helper); });
}

RowWorkers::~RowWorkers() {
    {
        const std::scoped_lock lock(mutex_);
        isStopping_ = true;
    }
    hasWork_.notify_all();
    for (std::thread& helper : helpers_) helper.join();
}

void RowWorkers::run(int top, int bottom, const std::function<void(int, int)>& paint) {
    const int rows = bottom - top;
    if (rows <= 0) return;
    const auto bands = static_cast<int>(std::min(helpers_.size() + 1, static_cast<std::size_t>(rows)));
    if (bands == 1) return paint(top, bottom);
    std::unique_lock lock(mutex_);
    edges_.clear();
    for (int band = 0; band <= bands; ++band) edges_.push_back(top + rows * band / bands);
    paint_ = &paint;
    unfinished_ = static_cast<std::size_t>(bands - 1);
    ++piece_;
    const int firstBottom = edges_[1];
    lock.unlock();
    hasWork_.notify_all();
    paint(top, firstBottom);
    lock.lock();
    isDone_.wait(lock, [this] { return unfinished_ == 0; });
    paint_ = nullptr;
}

void RowWorkers::work(std::size_t helper) {
    std::uint64_t done = 0;
    std::unique_lock lock(mutex_);
    while (true) {
        hasWork_.wait(lock, [&] { return isStopping_ || piece_ != done; });
        if (isStopping_) return;
        done = piece_;
        // A piece may have fewer bands than there are helpers.
        const std::size_t band = helper + 1;
        if (band + 1 >= edges_.size()) continue;
        const int top = edges_[band], bottom = edges_[band + 1];
        const auto* paint = paint_;
        lock.unlock();
        (*paint)(top, bottom);
        lock.lock();
        if (--unfinished_ == 0) isDone_.notify_one();
    }
}

}  // namespace vantorra
