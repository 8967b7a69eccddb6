#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <utility>

#include "rules/Card.h"

namespace vantorra {

/// A borrowed standard random generator of at least 32 bits. Its draws are the same with every standard library,
/// which the standard distributions' are not, so a seed replays anywhere.
class Chance {
public:
    template <class Generator>
    requires(!std::same_as<Generator, Chance> && Generator::min() == 0 && Generator::max() >= UINT32_MAX)
        Chance(Generator& generator)
        : generator_(&generator), calls_(&callsFor<Generator>) {}

    /// A uniform integer from 0 to `bound` - 1.
    int below(int bound) const {
        return static_cast<int>(calls_->below(generator_, static_cast<std::uint32_t>(bound)));
    }

    /// Puts `cards` in a uniformly random order, drawing as `below` would for each place from the last down.
    void shuffle(std::span<Card> cards) const { calls_->shuffle(generator_, cards); }

private:
    /// What is done with the generator, written where its type is known: a shuffle makes all its draws in one call
    /// through the pointer rather than one call a draw.
    struct Calls {
        std::uint32_t (*below)(void* generator, std::uint32_t range);
        void (*shuffle)(void* generator, std::span<Card> cards);
    };

    /// Scales a 32-bit draw into the range, rejecting the few draws that would favour some results.
    template <class Generator>
    static std::uint32_t scale(Generator& generator, std::uint32_t range) {
        for (;;) {
            const std::uint64_t scaled = std::uint64_t{static_cast<std::uint32_t>(generator())} * range;
            const auto fraction = static_cast<std::uint32_t>(scaled);
            if (fraction >= range || fraction >= -range % range) return static_cast<std::uint32_t>(scaled >> 32);
        }
    }

    template <class Generator>
    static constexpr Calls callsFor{
        .below = [](void* source, std::uint32_t range) { return scale(*static_cast<Generator*>(source), range); },
        .shuffle =
            [](void* source, std::span<Card> cards) {
                auto& generator = *static_cast<Generator*>(source);
                for (std::size_t last = cards.size(); last-- > 1;) {
                    std::swap(cards[last], cards[scale(generator, static_cast<std::uint32_t>(last + 1))]);
                }
            },
    };

    void* generator_;
    const Calls* calls_;
};

}  // namespace vantorra
