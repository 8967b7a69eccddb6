#pragma once

#include <cstddef>
#include <string_view>

/// Walks UTF-8 by code point. An ill-formed sequence counts as one character.
namespace vantorra::utf8 {

inline constexpr char32_t illFormed = 0xFFFFFFFF;

/// The character at `offset`, which is moved past it.
char32_t read(std::string_view text, std::size_t& offset);

/// The start of the next or the previous character, stopping at the ends.
std::size_t next(std::string_view text, std::size_t offset);
std::size_t previous(std::string_view text, std::size_t offset);

std::size_t length(std::string_view text);

}  // namespace vantorra::utf8
