#pragma once

#include <ostream>
#include <string_view>

#include "rules/Trick.h"

// Cards written as text: "AS TH 2D" is the ace of spades, the ten of hearts and the two of diamonds.

namespace vantorra {

inline constexpr std::string_view kRankLetters = "23456789TJQKA";
inline constexpr std::string_view kSuitLetters = "DCHS";

inline Card card(std::string_view text) {
    return {static_cast<Suit>(kSuitLetters.find(text.at(1))), static_cast<Rank>(kRankLetters.find(text.at(0)))};
}

inline CardSet cards(std::string_view text) {
    CardSet set;
    for (std::size_t at = 0; at < text.size(); at += 3) set.insert(card(text.substr(at)));
    return set;
}

inline Trick trick(std::string_view text) {
    Trick desk;
    for (std::size_t at = 0; at < text.size(); at += 3) desk.add(card(text.substr(at)));
    return desk;
}

inline void PrintTo(Card card, std::ostream* out) {
    *out << kRankLetters[static_cast<int>(card.rank())] << kSuitLetters[static_cast<int>(card.suit())];
}

}  // namespace vantorra
