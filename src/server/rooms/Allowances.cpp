#include "server/rooms/Allowances.h"

#include <algorithm>

namespace vantorra::server {
namespace {

/// Whole allowances are looked for when the book has doubled since the last look, which keeps it at twice the keys in
/// use at most, for a constant cost a spending.
constexpr std::size_t smallestSweep = 64;

}  // namespace

bool Allowances::has(const std::string& key, Time now) const {
    const auto used = wholeAt_.find(key);
    return used == wholeAt_.end() || used->second - now <= slack_;
}

void Allowances::spend(const std::string& key, Time now) {
    Time& wholeAt = wholeAt_.try_emplace(key, now).first->second;
    wholeAt = std::max(wholeAt, now) + refill_;
    if (wholeAt_.size() >= std::max(smallestSweep, 2 * sizeAtLastSweep_)) forgetWhole(now);
}

void Allowances::forgetWhole(Time now) {
    std::erase_if(wholeAt_, [&](const auto& used) { return used.second <= now; });
    sizeAtLastSweep_ = wholeAt_.size();
}

}  // namespace vantorra::server
