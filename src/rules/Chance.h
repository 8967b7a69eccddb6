#pragma once

#include <concepts>
#include <cstdint>

namespace vantorra {

/// A borrowed standard random generator of at least 32 bits. Its draws are the same with every standard library,
/// which the standard distributions' are not, so a seed replays anywhere.
class Chance {
public:
    template <class Generator>
    requires(!std::same_as<Generator, Chance> && Generator::min() == 0 && Generator::max() >= UINT32_MAX)
        Chance(Generator& generator)
        : generator_(&generator), below_([](void* source, std::uint32_t range) {
              return scale(range,
                           [source] { return static_cast<std::uint32_t>((*static_cast<Generator*>(source))()); });
          }) {}

    /// A uniform integer from 0 to `bound` - 1.
    int below(int bound) const { return static_cast<int>(below_(generator_, static_cast<std::uint32_t>(bound))); }

private:
    /// Scales a 32-bit draw into the range, rejecting the few draws that would favour some results. The generator is
    /// called inside, where it is known, rather than once a draw through the pointer.
    static std::uint32_t scale(std::uint32_t range, std::invocable auto draw) {
        for (;;) {
            const std::uint64_t scaled = std::uint64_t{draw()} * range;
            const auto fraction = static_cast<std::uint32_t>(scaled);
            if (fraction >= range || fraction >= -range % range) return static_cast<std::uint32_t>(scaled >> 32);
        }
    }

    void* generator_;
    std::uint32_t (*below_)(void*, std::uint32_t range);
};

}  // namespace vantorra
