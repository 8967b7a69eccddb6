#include <array>
#include <bit>
#include <cstdint>

#include <benchmark/benchmark.h>

// A second yardstick for `random_deal/ihaleli`, which shares nothing with the game: written from the rules as a
// newcomer would write them, with its own generator (xoshiro256**), bounded draws by multiplication, a Fisher-Yates
// shuffle and each hand as a mask of 52 bits. It is built with the same flags as the rest, for the same processors.
// `plain_deal` is its neighbour that draws from the game's own generator.
namespace {

class Xoshiro {
public:
    explicit Xoshiro(std::uint64_t seed) {
        for (auto& word : state_) word = splitMix(seed);
    }

    std::uint64_t next() {
        const std::uint64_t result = std::rotl(state_[1] * 5, 7) * 9;
        const std::uint64_t shifted = state_[1] << 17;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= shifted;
        state_[3] = std::rotl(state_[3], 45);
        return result;
    }

    /// In [0, bound), by the high half of a 64 × 32 bit product (biased by less than 2^-32 for these bounds).
    std::uint32_t below(std::uint32_t bound) { return static_cast<std::uint32_t>(((next() >> 32) * bound) >> 32); }

private:
    static std::uint64_t splitMix(std::uint64_t& seed) {
        std::uint64_t z = (seed += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    std::array<std::uint64_t, 4> state_{};
};

using Hand = std::uint64_t;

constexpr int players = 4;
constexpr int cardsEach = 13;
constexpr int lowestBid = 5;
constexpr int highestBid = 13;
constexpr Hand suitBits = 0x1FFF;  // two to ace, lowest bit first

constexpr Hand suit(int s) {
    return suitBits << (13 * s);
}

/// The cards of `hand` above `card` in its suit.
constexpr Hand above(Hand hand, int card) {
    return hand & suit(card / 13) & ~((Hand{2} << card) - 1);
}

int nth(Hand cards, std::uint32_t n) {
    while (n-- > 0) cards &= cards - 1;
    return std::countr_zero(cards);
}

class StandaloneDeal {
public:
    explicit StandaloneDeal(std::uint64_t seed) : random_(seed) {
        for (int card = 0; card < 52; ++card) deck_[card] = static_cast<std::uint8_t>(card);
    }

    /// Tricks taken by each player, the declarer's counted against his bid.
    std::array<int, players> play() {
        for (int card = 51; card > 0; --card) std::swap(deck_[card], deck_[random_.below(card + 1)]);
        std::array<Hand, players> hands{};
        for (int card = 0; card < 52; ++card) hands[card / cardsEach] |= Hand{1} << deck_[card];

        // One lap of bids: each player passes or outbids at random; a lap of passes leaves the first with the lowest.
        int declarer = 0, bid = lowestBid - 1;
        for (int player = 0; player < players; ++player) {
            if (bid == highestBid || random_.below(2) == 0) continue;
            bid += 1 + static_cast<int>(random_.below(highestBid - bid));
            declarer = player;
        }
        if (bid < lowestBid) bid = lowestBid - 1;
        const int trump = static_cast<int>(random_.below(4));

        std::array<int, players> taken{};
        bool trumpPlayed = false;
        int leader = declarer;
        for (int trick = 0; trick < cardsEach; ++trick) {
            int best = -1, winner = leader;
            for (int turn = 0; turn < players; ++turn) {
                const int player = (leader + turn) % players;
                const Hand legal = legalCards(hands[player], turn == 0 ? -1 : best, trump, trumpPlayed);
                const int card = nth(legal, random_.below(static_cast<std::uint32_t>(std::popcount(legal))));
                hands[player] &= ~(Hand{1} << card);
                if (best < 0 || beats(card, best, trump)) best = card, winner = player;
                trumpPlayed = trumpPlayed || card / 13 == trump;
                if (turn == 0) led_ = card / 13;
            }
            ++taken[winner];
            leader = winner;
        }
        taken[declarer] -= taken[declarer] < bid ? bid : 0;
        return taken;
    }

private:
    bool beats(int card, int best, int trump) const {
        if (card / 13 == best / 13) return card > best;
        return card / 13 == trump;
    }

    /// Follow suit and beat if you can; without the suit, trump and over-trump if you can. Trump is led only once one
    /// has been played, or when there is nothing else.
    Hand legalCards(Hand hand, int best, int trump, bool trumpPlayed) const {
        if (best < 0) {
            const Hand others = hand & ~suit(trump);
            return trumpPlayed || others == 0 ? hand : others;
        }
        if (const Hand following = hand & suit(led_)) {
            const Hand beating = best / 13 == led_ ? above(following, best) : 0;
            return beating ? beating : following;
        }
        if (const Hand trumps = hand & suit(trump)) {
            const Hand overTrumping = best / 13 == trump ? above(trumps, best) : trumps;
            return overTrumping ? overTrumping : trumps;
        }
        return hand;
    }

    Xoshiro random_;
    std::array<std::uint8_t, 52> deck_{};
    int led_ = 0;
};

void standalone_deal(benchmark::State& state) {
    StandaloneDeal deal(42);
    for (auto _ : state) benchmark::DoNotOptimize(deal.play());
}

BENCHMARK(standalone_deal);

}  // namespace
