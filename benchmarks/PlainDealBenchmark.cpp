#include <array>
#include <bit>
#include <cstdint>
#include <utility>

#include <benchmark/benchmark.h>

#include "platform/device/Random.h"

// The yardstick for `random_deal/ihaleli`: the same deal written plainly, as one file of numbered cards and bit masks
// with none of the rules' types, hooks or checks. It draws from the same generator, and by remainders, so that the two
// differ only in how the rules are written.
namespace vantorra {
namespace {

constexpr int seatCount = 4;
constexpr int handSize = 13;
constexpr int ranks = 13;
constexpr int firstBid = 5;
constexpr int pass = 14;
constexpr std::uint64_t oneSuit = (1U << ranks) - 1;
/// Jacks to aces, of every suit.
constexpr std::uint64_t honours = (0xFULL << 9) * (1 + (1ULL << 13) + (1ULL << 26) + (1ULL << 39));

using Mask = std::uint64_t;

Mask suitMask(int suit) {
    return oneSuit << (suit * ranks);
}

int suitOf(int card) {
    return card / ranks;
}

class PlainDeal {
public:
    explicit PlainDeal(Random& random) : random_(random) {
        for (int card = 0; card < 52; ++card) deck_[card] = card;
    }

    /// Each seat's score.
    std::array<int, seatCount> play() {
        deal();
        auction();
        const int trump = below(4);
        std::array<int, seatCount> tricks{};
        bool trumpBroken = false;
        int leader = declarer_;
        for (int trick = 0; trick < handSize; ++trick) {
            std::array<int, seatCount> desk{};
            for (int turn = 0; turn < seatCount; ++turn) {
                Mask& hand = hands_[(leader + turn) % seatCount];
                const int card = pick(legalCards(hand, desk, turn, trump, trumpBroken));
                hand &= ~(Mask{1} << card);
                desk[turn] = card;
                trumpBroken = trumpBroken || suitOf(card) == trump;
            }
            leader = (leader + winner(desk, trump)) % seatCount;
            ++tricks[leader];
        }
        std::array<int, seatCount> scores{};
        for (int seat = 0; seat < seatCount; ++seat) {
            const int needed = seat == declarer_ ? contract_ : 1;
            scores[seat] = tricks[seat] >= needed ? tricks[seat] : -contract_;
        }
        return scores;
    }

private:
    /// Scaled rather than divided, as a plain deal would do it: the bias is far below what a game can notice.
    int below(int bound) { return static_cast<int>(((random_() >> 32) * static_cast<std::uint64_t>(bound)) >> 32); }

    int pick(Mask cards) {
        std::array<int, handSize> listed{};
        int count = 0;
        for (; cards != 0; cards &= cards - 1) listed[count++] = std::countr_zero(cards);
        return listed[below(count)];
    }

    /// Shuffles until every seat holds an honour.
    void deal() {
        for (bool everyHasHonour = false; !everyHasHonour;) {
            for (int last = 51; last > 0; --last) std::swap(deck_[last], deck_[below(last + 1)]);
            everyHasHonour = true;
            for (int seat = 0; seat < seatCount; ++seat) {
                hands_[seat] = 0;
                for (int index = 0; index < handSize; ++index)
                    hands_[seat] |= Mask{1} << deck_[seat * handSize + index];
                everyHasHonour = everyHasHonour && (hands_[seat] & honours) != 0;
            }
        }
    }

    /// Each seat in turn bids higher or passes, until one is left or the top bid is made.
    void auction() {
        std::array<bool, seatCount> passed{};
        int highest = firstBid - 1;
        int inPlay = seatCount;
        declarer_ = dealer_ = (dealer_ + 1) % seatCount;
        for (int seat = dealer_; inPlay > 1 && highest < pass - 1; seat = (seat + 1) % seatCount) {
            if (passed[seat]) continue;
            const int bid = highest + 1 + below(pass - highest);
            if (bid == pass) {
                passed[seat] = true;
                --inPlay;
            } else {
                highest = bid;
                declarer_ = seat;
            }
        }
        contract_ = highest;
    }

    /// Follow suit and beat the trick, else trump and over-trump, else anything. Trump leads once it is broken.
    static Mask legalCards(Mask hand, const std::array<int, seatCount>& desk, int played, int trump, bool trumpBroken) {
        if (played == 0) {
            const Mask plain = hand & ~suitMask(trump);
            return trumpBroken || plain == 0 ? hand : plain;
        }
        const int best = desk[winner(desk, trump, played)];
        for (const int suit : {suitOf(desk[0]), trump}) {
            const Mask ofSuit = hand & suitMask(suit);
            if (ofSuit == 0) continue;
            if (suitOf(best) != suit) return ofSuit;
            const Mask higher = ofSuit & ~((Mask{2} << best) - 1);
            return higher != 0 ? higher : ofSuit;
        }
        return hand;
    }

    /// The turn that takes the trick so far.
    static int winner(const std::array<int, seatCount>& desk, int trump, int played = seatCount) {
        int best = 0;
        for (int turn = 1; turn < played; ++turn) {
            const bool trumps = suitOf(desk[turn]) == trump && suitOf(desk[best]) != trump;
            if (trumps || (suitOf(desk[turn]) == suitOf(desk[best]) && desk[turn] > desk[best])) best = turn;
        }
        return best;
    }

    Random& random_;
    std::array<int, 52> deck_{};
    std::array<Mask, seatCount> hands_{};
    int dealer_ = 0;
    int declarer_ = 0;
    int contract_ = 0;
};

void plain_deal(benchmark::State& state) {
    Random random(0);
    PlainDeal deal(random);
    for (auto _ : state) benchmark::DoNotOptimize(deal.play());
}

BENCHMARK(plain_deal);

}  // namespace
}  // namespace vantorra
