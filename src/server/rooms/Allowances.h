#pragma once

#include <chrono>
#include <string>
#include <unordered_map>

namespace vantorra::server {

/// How much of something each key may spend: `burst` at once, and one more every `refill`, on the server's clock. A
/// key is forgotten once its allowance is whole again, so that only those who spend are remembered.
class Allowances {
public:
    using Time = std::chrono::milliseconds;

    Allowances(int burst, Time refill) : refill_(refill), slack_((burst - 1) * refill) {}

    bool has(const std::string& key, Time now) const;
    void spend(const std::string& key, Time now);

private:
    void forgetWhole(Time now);

    Time refill_;
    Time slack_;
    /// By key: when its allowance will be whole again, always later than it was last spent.
    std::unordered_map<std::string, Time> wholeAt_;
    std::size_t sizeAtLastSweep_ = 0;
};

}  // namespace vantorra::server
