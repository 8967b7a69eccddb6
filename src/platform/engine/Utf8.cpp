/*
 * Walks UTF-8 with ICU's macros; `next` and `length` are built on `read`, so they agree on what
 * one character is.
 */
#include "platform/engine/Utf8.h"

#include <cstdint>

#include <unicode/utf8.h>

namespace vantorra::utf8 {
namespace {

const std::uint8_t* bytesOf(std::string_view text) {
    return reinterpret_cast<const std::uint8_t*>(text.data());
}

}  // namespace

char32_t read(std::string_view text, std::size_t& offset) {
    UChar32 character = 0;
    // Moves `offset` on and gives a negative value for an ill-formed sequence. It reads before
    // checking the end, so `offset` must be below the size.
    U8_NEXT(bytesOf(text), offset, text.size(), character);
    return character < 0 ? illFormed : static_cast<char32_t>(character);
}

std::size_t next(std::string_view text, std::size_t offset) {
    if (offset < text.size()) read(text, offset);
    return offset;
}

std::size_t previous(std::string_view text, std::size_t offset) {
    auto index = static_cast<std::int32_t>(offset);
    // The macro steps back before it looks, so at 0 it would read ahead of the text.
    if (index > 0) U8_BACK_1(bytesOf(text), 0, index);
    return static_cast<std::size_t>(index);
}

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); offset = next(text, offset)) ++count;
    return count;
}

}  // namespace vantorra::utf8
