#include "platform/device/Locale.h"

#include <algorithm>
#include <optional>

#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace vantorra {
namespace {

icu::Locale localeOf(std::string_view language) {
    return {std::string(language).c_str()};
}

std::string toUtf8(const icu::UnicodeString& text) {
    std::string bytes;
    return text.toUTF8String(bytes);
}

bool startsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

}  // namespace

std::string formatThousands(std::int64_t number, std::string_view language) {
    return formatDecimal(static_cast<double>(number), 0, language);
}

std::string formatDecimal(double number, int decimals, std::string_view language) {
    // Making a formatter costs far more than using one, and a screen formats many numbers the same way.
    struct Last {
        std::string language;
        int decimals = -1;
        std::optional<icu::number::LocalizedNumberFormatter> formatter;
    };
    thread_local Last last;
    if (!last.formatter || last.language != language || last.decimals != decimals) {
        last.formatter = icu::number::NumberFormatter::withLocale(localeOf(language))
                             .precision(icu::number::Precision::fixedFraction(decimals));
        last.language = language;
        last.decimals = decimals;
    }
    UErrorCode status = U_ZERO_ERROR;
    return toUtf8(last.formatter->formatDouble(number, status).toString(status));
}

std::string toUpper(std::string_view text, std::string_view language) {
    return toUtf8(icu::UnicodeString::fromUTF8(text).toUpper(localeOf(language)));
}

std::string toLower(std::string_view text, std::string_view language) {
    return toUtf8(icu::UnicodeString::fromUTF8(text).toLower(localeOf(language)));
}

bool isWordCharacter(char32_t character) {
    constexpr auto categories = U_GC_L_MASK | U_GC_MN_MASK | U_GC_ND_MASK | U_GC_PC_MASK;
    return (U_GET_GC_MASK(static_cast<UChar32>(character)) & categories) != 0;
}

std::size_t countCharacters(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count_if(text, startsCharacter));
}

std::string_view firstCharacters(std::string_view text, std::size_t count) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (startsCharacter(text[at]) && count-- == 0) return text.substr(0, at);
    }
    return text;
}

}  // namespace vantorra
