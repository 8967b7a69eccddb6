/*
 * Checks an email address and looks for swear words by cutting the text into pieces and testing
 * each one. The pieces are views into the text, which must outlive them. Both checks read the text
 * without changing it and share splitAt.
 */
#include "social/support/MailChecks.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/device/Locale.h"
#include "platform/engine/Utf8.h"

namespace vantorra {
namespace {

using Pieces = std::vector<std::string_view>;

constexpr std::array badWords{"amk",    "aq",       "aptal", "gerizekalı", "göt",    "ibne",   "kahpe",
                              "orospu", "pezevenk", "piç",   "salak",      "siktir", "yavşak", "şerefsiz"};

/// Keeps the empty pieces.
Pieces splitAt(std::string_view text, std::string_view separators) {
    Pieces pieces;
    for (std::size_t end; (end = text.find_first_of(separators)) != std::string_view::npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    pieces.push_back(text);
    return pieces;
}

/// At least one character, and each a word character or one of `signs`.
bool isRun(std::string_view piece, std::u32string_view signs) {
    for (std::size_t at = 0; at < piece.size();) {
        const char32_t character = utf8::read(piece, at);
        if (!isWordCharacter(character) && signs.find(character) == std::u32string_view::npos) return false;
    }
    return !piece.empty();
}

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The length limit applies to the last label only: "example.info" passes, while an ending of one
// or five letters does not.
bool isHostName(const Pieces& labels) {
    const std::string_view last = labels.back();
    return labels.size() >= 2 && last.size() >= 2 && last.size() <= 4 && std::ranges::all_of(last, isAsciiLetter) &&
           std::ranges::all_of(labels, [](std::string_view label) { return isRun(label, U"-"); });
}

bool isNumericHost(const Pieces& labels) {
    return labels.size() == 4 && std::ranges::all_of(labels, [](std::string_view number) {
               return !number.empty() && number.size() <= 3 &&
                      number.find_first_not_of("0123456789") == std::string_view::npos;
           });
}

}  // namespace

bool IsValidEmail(std::string_view email) {
    const Pieces halves = splitAt(email, "@");
    // Exactly one "@" gives two halves; none or several are refused here, before halves[1] is
    // read.
    if (halves.size() != 2) return false;
    const Pieces host = splitAt(halves[1], ".");
    return std::ranges::all_of(splitAt(halves[0], "."),
                               [](std::string_view run) { return isRun(run, U"+-/=?^`{|}~"); }) &&
           (isHostName(host) || isNumericHost(host));
}

bool hasBadWord(std::string_view message) {
    // Turkish rules matter because they lower "I" to "ı" and "İ" to "i". The entries of badWords
    // have to be in lower case to match.
    const std::string lowered = toLower(message, "tr");
    const Pieces words = splitAt(lowered, " \n");
    // Compares whole pieces, so "aqua" is not caught by the entry "aq".
    return std::ranges::find_first_of(words, badWords) != words.end();
}

}  // namespace vantorra
