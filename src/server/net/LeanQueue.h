#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace vantorra::server {

/// A first-in, first-out queue that holds no memory while it is empty, as most of a server's many are.
template <class T>
class LeanQueue {
public:
    bool empty() const { return first_ == items_.size(); }
    std::size_t size() const { return items_.size() - first_; }
    T& operator[](std::size_t i) { return items_[first_ + i]; }
    T& front() { return items_[first_]; }

    template <class... Args>
    T& emplace_back(Args&&... args) {
        return items_.emplace_back(std::forward<Args>(args)...);
    }

    /// Gives the memory back once the queue is empty, and moves the rest down once most of it has gone.
    void pop_front() {
        items_[first_++] = T();
        if (empty()) {
            clear();
        } else if (first_ > compactionLeast && first_ > size()) {
            items_.erase(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(first_));
            first_ = 0;
        }
    }

    void clear() {
        std::vector<T>().swap(items_);
        first_ = 0;
    }

private:
    static constexpr std::size_t compactionLeast = 32;

    std::vector<T> items_;
    std::size_t first_ = 0;  ///< the items before it are gone
};

}  // namespace vantorra::server
