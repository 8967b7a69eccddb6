#pragma once

#include <ostream>
#include <string_view>

#include "rules/Trick.h"

// Cards written as text: "AS TH 2D" is the ace of spades, the ten of hearts and the two of diamonds.

namespace vantorra {

inline constexpr std::string_view rankLetters = "23456789TJQKA";
inline constexpr std::string_view suitLetters = "DCHS";

inline Card card(std::string_view text) {
    return {static_cast<Suit>(suitLetters.find(text.at(1))), static_cast<Rank>(rankLetters.find(text.at(0)))};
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
    *out << rankLetters[static_cast<int>(card.rank())] << suitLetters[static_cast<int>(card.suit())];
}

}  // namespace vantorra
