#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Numbers and UTF-8 text by the rules of a language ("tr", "en", "de", "fr").
namespace vantorra {

/// 1250000 as "1,250,000" in English and "1.250.000" in Turkish.
std::string formatThousands(std::int64_t number, std::string_view language);

/// With exactly `decimals` decimals and grouped thousands: "1.234,50" in Turkish.
std::string formatDecimal(double number, int decimals, std::string_view language);

/// In Turkish, "i" becomes "İ" and "I" becomes "ı".
std::string toUpper(std::string_view text, std::string_view language);
std::string toLower(std::string_view text, std::string_view language);

/// A letter of any script, an accent, a decimal digit or an underscore.
bool isWordCharacter(char32_t character);

/// Lengths in characters rather than bytes.
std::size_t countCharacters(std::string_view text);
std::string_view firstCharacters(std::string_view text, std::size_t count);

}  // namespace vantorra
