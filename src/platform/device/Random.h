#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace vantorra {

/// The game's source of chance (xoshiro256**): a standard random generator whose whole run follows from one seed.
/// Not for secrets.
class Random {
public:
    using result_type = std::uint64_t;

    explicit constexpr Random(std::uint64_t seed) {
        for (auto& word : state) {
            std::uint64_t mixed = seed += 0x9E3779B97F4A7C15;
            mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
            mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
            word = mixed ^ (mixed >> 31);
        }
    }

    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return ~result_type{0}; }

    constexpr result_type operator()() {
        const result_type result = std::rotl(state[1] * 5, 7) * 9;
        const result_type shifted = state[1] << 17;
        state[2] ^= state[0];
        state[3] ^= state[1];
        state[1] ^= state[2];
        state[0] ^= state[3];
        state[2] ^= shifted;
        state[3] = std::rotl(state[3], 45);
        return result;
    }

    /// A whole number from `low` up to, but not including, `high`; `low` when there is none.
    constexpr int range(int low, int high) {
        if (high <= low) return low;
        const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
        return static_cast<int>(low + static_cast<std::int64_t>((*this)() % span));
    }

    /// A number between `low` and `high`.
    constexpr float range(float low, float high) { return low + (high - low) * unit(); }

    /// True once in `times`, on average.
    constexpr bool oneIn(int times) { return range(0, times) == 0; }

    /// Any element of a list that is not empty.
    constexpr const auto& pick(const auto& list) { return list[range(0, static_cast<int>(list.size()))]; }

private:
    constexpr float unit() { return static_cast<float>((*this)() >> 40) * 0x1p-24f; }

    std::array<std::uint64_t, 4> state{};
};

}  // namespace vantorra
