#include "server/Call.h"

#include <algorithm>

#include <fmt/core.h>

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
    if (lengthOf(text) > maxLength || text.size() > maxLength * maxBytesPerCharacter)
        throw invalid(what, "is too long");
    return text;
}

const std::string& requireText(const wire::Value& object, std::string_view key, std::size_t maxLength) {
    const std::string& text = object[key].text();
    checkedText(text, key, maxLength);
    return text;
}

const std::string& optionalText(const wire::Value& object, std::string_view key, std::size_t maxLength) {
    const wire::Value& member = object[key];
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

std::size_t lengthOf(std::string_view text) {
    const auto startsCharacter = [](char byte) { return (byte & 0xC0) != 0x80; };
    return static_cast<std::size_t>(std::ranges::count_if(text, startsCharacter));
}

}  // namespace vantorra::server
