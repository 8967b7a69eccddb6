#pragma once

#include <array>

namespace vantorra {

struct GiftProperties {
    const char* picture;
    int price;
};

/// By gift id. Ids travel between clients, and each takes the price from its own list: neither may ever change.
inline constexpr std::array<GiftProperties, 18> gifts{{
    {"gifts/tea", 50},
    {"gifts/coffee", 100},
    {"gifts/simit", 100},
    {"gifts/lemonade", 150},
    {"gifts/ice-cream", 200},
    {"gifts/cake", 300},

    {"gifts/tomato", 100},
    {"gifts/snail", 150},
    {"gifts/tissues", 200},
    {"gifts/balloon", 250},
    {"gifts/evil-eye", 400},
    {"gifts/clover", 500},

    {"gifts/tulip", 500},
    {"gifts/heart", 750},
    {"gifts/teddy", 1'000},
    {"gifts/cup", 2'500},
    {"gifts/crown", 5'000},
    {"gifts/diamond", 10'000},
}};

inline constexpr int giftCount = static_cast<int>(gifts.size());

}  // namespace vantorra
