/*
 * Tests the JSON writer and parser against each other, the parser against bad or oversized text,
 * and the lenient reading of a parsed Value.
 */
#include <limits>

#include <gtest/gtest.h>

#include "wire/Json.h"

namespace vantorra::wire {
namespace {

TEST(Json, ReadsBackWhatItWrites) {
    // The text holds a NUL, so its length is given: five single bytes, then 2 + 3 + 4 bytes of
    // UTF-8 make 14.
    const Value value = Value::Object{
        {"numbers", Value::Array{0, std::numeric_limits<std::int64_t>::min(), 2.0, 0.1, 1e300}},
        {"text", std::string("\"\\\n\t\0İ♠🂡", 14)},
        {"", Value::Array{nullptr, false, Value::Object{}, Value::Array{}}},
    };
    EXPECT_EQ(parseJson(toJson(value)), std::optional(value));
    EXPECT_EQ(toJson(Value::Object{{"b", 1}, {"a", Value::Array{true, "x"}}}), R"({"a":[true,"x"],"b":1})");
}

TEST(Json, WritesOnlyWhatCanBeRead) {
    // In turn: an impossible byte, a cut-off sequence, an overlong NUL, a surrogate, a code point
    // past U+10FFFF, and a sequence broken by a letter.
    for (const char* broken : {"\xFF", "\xC4", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x99x"})
        EXPECT_TRUE(parseJson(toJson(broken)).value().text().starts_with("\uFFFD"));
    EXPECT_EQ(toJson(std::numeric_limits<double>::infinity()), "null");
}

TEST(Json, RefusesWhatIsUnsoundOrPastItsLimits) {
    constexpr JsonLimits limits{.maxBytes = 12, .maxDepth = 2};
    // Exactly 12 bytes and two levels, so it touches both limits; a ninth digit below breaks the
    // first.
    EXPECT_TRUE(parseJson("[[12345678]]", limits));
    for (const std::string& text : std::initializer_list<std::string>{
             "", "{", "1 2", "[1,]", "\"\xFF\"", "1e999", std::string("1\0x", 3), "[[123456789]]", "[[[]]]"}) {
        std::string error;
        EXPECT_FALSE(parseJson(text, limits, &error)) << text;
        EXPECT_NE(error, "") << text;
    }
}

TEST(Value, ReadingNeverConvertsOrThrows) {
    // The big number is 2^32 + 1, which would pass for 1 if it were cut to 32 bits.
    const Value value = parseJson(R"({"big":4294967297,"half":0.5,"text":"1","mixed":[1,true]})").value();
    for (const char* key : {"big", "half", "text", "mixed", "missing"}) EXPECT_FALSE(value[key].asInt()) << key;
    EXPECT_FALSE(value["mixed"].asInts());
    EXPECT_TRUE(value["mixed"][2]["deeper"][-1].isNull());
}

}  // namespace
}  // namespace vantorra::wire
