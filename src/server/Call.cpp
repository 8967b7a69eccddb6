/*
 * Checks what callers send before handlers use it, and builds JSON answers. The helpers take a
 * member out of the body and throw a `Refusal` that names the key, so a handler can use the result
 * without testing it again. Names go through a stricter path: `shownName` decodes them to code
 * points, refuses forbidden ones, trims blanks, and leaves the finer judgement to `isFitName`.
 */
#include "server/Call.h"

#include <algorithm>
#include <vector>

#include <fmt/core.h>

#include "server/NameRule.h"
#include "server/store/Refusal.h"
#include "wire/Json.h"

namespace vantorra::server {
namespace {

Refusal invalid(std::string_view what, std::string_view problem) {
    return {wire::error::invalidParams, fmt::format("{} {}.", what, problem)};
}

}  // namespace

wire::HttpResponse jsonAnswer(const wire::Value& body, int status) {
    return {status, std::string(wire::jsonContentType), wire::toJson(body)};
}

std::string_view checkedText(std::string_view text, std::string_view what, std::size_t maxLength) {
    constexpr std::size_t maxBytesPerCharacter = 4;
    if (text.empty()) throw invalid(what, "must be a text that is not empty");
    // `lengthOf` skips continuation bytes, so the byte limit is a second bound that does not
    // depend on well-formed text. With the default of 256 characters it is 1024 bytes.
    if (lengthOf(text) > maxLength || text.size() > maxLength * maxBytesPerCharacter)
        throw invalid(what, "is too long");
    return text;
}

// The result refers to text reached through `object`, so it must not outlive that value.
const std::string& requireText(const wire::Value& object, std::string_view key, std::size_t maxLength) {
    const std::string& text = object[key].text();
    checkedText(text, key, maxLength);
    return text;
}

const std::string& optionalText(const wire::Value& object, std::string_view key, std::size_t maxLength) {
    const wire::Value& member = object[key];
    // Only null and the empty text skip the check; a member of another kind still goes to
    // `requireText` to be refused.
    return member.isNull() || member == "" ? member.text() : requireText(object, key, maxLength);
}

int requireInt(const wire::Value& object, std::string_view key) {
    const auto number = object[key].asInt();
    if (!number) throw invalid(key, "must be a whole number of 32 bits");
    return *number;
}

const wire::Value& requireObject(const wire::Value& object, std::string_view key) {
    if (!object[key].asObject()) throw invalid(key, "must be an object");
    return object[key];
}

namespace {

/// The code points of `text`, which the JSON reader has checked to be UTF-8.
std::vector<char32_t> codePointsOf(std::string_view text) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The shift leaves the payload bits of the lead byte. For C3 BC the length is 2 and the
        // mask 1F, so the lead gives 3, and 3 << 6 | 3C is FC.
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        // The second condition keeps a sequence cut off at the end from reading past the text.
        for (int k = 1; k < length && i + k < text.size(); ++k)
            point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        points.push_back(point);
        i += length;
    }
    return points;
}

// Trimming relies on each of these taking at most three bytes in UTF-8; a blank above FFFF would
// need a fourth case there. A tab is not among them, and is refused as a control.
bool isBlank(char32_t c) {
    return c == ' ' || c == 0xA0 || c == 0x3000 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F;
}

/// Controls, and what draws nothing or turns the text around: a name of them could pass for another player's. The
/// joiner of emoji is judged with its neighbours, by the rule for names.
bool isForbiddenInName(char32_t c) {
    constexpr char32_t emojiJoiner = 0x200D;
    const bool isControl = c < 0x20 || (c >= 0x7F && c <= 0x9F);
    const bool isInvisible = (c >= 0x200B && c <= 0x200F && c != emojiJoiner) || (c >= 0x2060 && c <= 0x2064) ||
                             c == 0xFEFF || c == 0x00AD || c == 0x034F || c == 0x180E || c == 0x115F || c == 0x1160 ||
                             c == 0x3164;
    const bool turnsDirection = (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x061C;
    return isControl || isInvisible || turnsDirection || (c >= 0xFFF9 && c <= 0xFFFB) || (c >= 0xE0000 && c <= 0xE007F);
}

}  // namespace

std::string shownName(std::string_view name, std::string_view what) {
    const std::vector<char32_t> points = codePointsOf(name);
    // This looks at the whole name before trimming, so a forbidden character at either end is
    // refused and not cut off.
    if (std::ranges::any_of(points, isForbiddenInName))
        throw invalid(what, "holds a character that is invisible, a control, or turns the text around");
    // Blanks are one byte or a few: trimming by code point keeps the bytes in step.
    std::size_t start = 0;
    std::size_t end = name.size();
    for (const char32_t c : points) {
        if (!isBlank(c)) break;
        start += c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
    }
    // A name of blanks alone has been used up from the front, and `end > start` stops it from
    // being trimmed twice.
    for (auto c = points.rbegin(); c != points.rend() && isBlank(*c) && end > start; ++c)
        end -= *c < 0x80 ? 1 : *c < 0x800 ? 2 : 3;
    const std::string_view trimmed = name.substr(start, end - start);
    // A name with nothing left comes back empty and is not refused, so a caller that needs one
    // must check.
    if (!trimmed.empty() && !isFitName(trimmed))
        throw invalid(what, "holds a character that draws nothing or stands apart, or too many marks on a letter");
    return std::string(trimmed);
}

std::size_t lengthOf(std::string_view text) {
    // Counts every byte that is not of the form 10xxxxxx. A two-byte letter counts once, but an
    // emoji joined from several code points counts once for each of them.
    const auto startsCharacter = [](char byte) { return (byte & 0xC0) != 0x80; };
    return static_cast<std::size_t>(std::ranges::count_if(text, startsCharacter));
}

}  // namespace vantorra::server
