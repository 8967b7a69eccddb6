/*
 * Reads JSON text into a Value and writes a Value back as JSON. For reading, parseJson checks
 * length and NUL bytes, then the library's event parser drives Builder, which fills the tree in
 * place through a stack of open containers. For writing, appendJson picks a form by type and
 * recurses through appendArray and appendObject. What JSON cannot express is replaced rather than
 * reported: a number that is not finite becomes null, a malformed byte U+FFFD.
 */
#include "wire/Json.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

namespace vantorra::wire {
namespace {

/// Builds a Value from the parser's events, whose names are the library's.
class Builder {
public:
    explicit Builder(std::size_t maxDepth) : maxDepth_(maxDepth) {}

    bool null() { return add(nullptr); }
    bool boolean(bool value) { return add(value); }
    bool number_integer(std::int64_t value) { return add(value); }
    bool number_unsigned(std::uint64_t value) {
        // Whole numbers past the signed 64-bit range are kept as doubles, at the cost of
        // exactness: 9223372036854775808 is the first.
        return std::in_range<std::int64_t>(value) ? add(value) : add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) { return add(value); }
    bool string(const std::string& value) { return add(value); }
    bool binary(const nlohmann::json::binary_t&) { return false; }
    bool start_object(std::size_t) { return open(Value::Object{}); }
    bool start_array(std::size_t) { return open(Value::Array{}); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool key(const std::string& key) {
        // Held until the member's value asks for its slot. Keys of a nested object may overwrite
        // it, since the outer slot has been taken by then.
        key_ = key;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const std::exception& fault) {
        const std::string_view message = fault.what();
        // The code ends at the first blank. Should there be none, npos + 1 wraps to 0 and the
        // whole message is kept.
        error = message.substr(message.find(' ') + 1);  // without the library's bracketed code
        return false;
    }

    Value root;
    std::string error;

private:
    // Finds where the next value belongs: the root while nothing is open, a new element of the
    // innermost array, or the innermost object's member under the last key.
    Value& nextSlot() {
        if (open_.empty()) return root;
        if (Value::Array* array = open_.back()->asArray()) return array->emplace_back();
        return (*open_.back()->asObject())[key_];
    }
    bool add(Value value) {
        nextSlot() = std::move(value);
        return true;
    }
    bool open(Value container) {
        // The stack grows by one at a time, so testing for equality is enough. With a limit of 2,
        // "[[1]]" passes and a third bracket stops the parser.
        if (open_.size() == maxDepth_) {
            error = "nested too deeply";
            return false;
        }
        // The container is moved into the tree first and its address taken there, so children are
        // written straight into their final place.
        open_.push_back(&(nextSlot() = std::move(container)));
        return true;
    }
    bool close() {
        open_.pop_back();
        return true;
    }

    std::size_t maxDepth_;
    /// Only the innermost container grows, so the pointers to those around it stay valid.
    std::vector<Value*> open_;
    std::string key_;
};

/// The length of the well-formed multi-byte UTF-8 sequence that `text` starts with, or 0.
std::size_t sequenceLength(std::string_view text) {
    const auto byte = [text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned lead = byte(0);
    // Lower bytes are ASCII, continuation bytes or the start of an overlong pair; higher ones
    // would pass U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4) return 0;
    const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // Must precede the reads below, which would otherwise run past the end of a cut-off sequence.
    if (text.size() < length) return 0;
    // The second byte's range rules out overlong forms, surrogates and what lies past U+10FFFF.
    const unsigned low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    const unsigned high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    if (byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if ((byte(i) & 0xC0) != 0x80) return 0;
    return length;
}

}  // namespace

// Counts the leading bytes that can be copied into a JSON string unchanged. It stops before a
// quote, a backslash, a control character or malformed UTF-8, and never inside a well-formed
// sequence.
std::size_t plainLength(std::string_view text) {
    std::size_t length = 0;
    while (length < text.size()) {
        const auto byte = static_cast<unsigned char>(text[length]);
        if (byte < ' ' || byte == '"' || byte == '\\') break;
        const std::size_t step = byte < 0x80 ? 1 : sequenceLength(text.substr(length));
        if (step == 0) break;
        length += step;
    }
    return length;
}

namespace {

void appendEscape(std::string& out, unsigned char byte) {
    constexpr std::string_view hex = "0123456789abcdef";
    if (byte == '"' || byte == '\\')
        out += {'\\', static_cast<char>(byte)};
    else if (byte == '\n')
        out += "\\n";
    else if (byte < ' ')
        out += {'\\', 'u', '0', '0', hex[byte / 16], hex[byte % 16]};
    else
        out += "\uFFFD";
}

void appendString(std::string& out, std::string_view text) {
    out += '"';
    for (;;) {
        const std::size_t plain = plainLength(text);
        out += text.substr(0, plain);
        if (plain == text.size()) break;
        appendEscape(out, static_cast<unsigned char>(text[plain]));
        // Skips just the one offending byte, so a three-byte sequence cut off after two yields two
        // replacement characters.
        text.remove_prefix(plain + 1);
    }
    out += '"';
}

template <class Number>
void appendNumber(std::string& out, Number number) {
    // Room enough without a check: the longest int64 takes 20 characters and the shortest exact
    // form of a double at most 24.
    std::array<char, 32> digits;
    out.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr);
}

void appendDouble(std::string& out, double number) {
    const std::size_t start = out.size();
    appendNumber(out, number);
    // The search begins at this number, so a dot earlier in the output does not count. 3.0 comes
    // out as "3" and is completed to "3.0".
    if (out.find_first_of(".e", start) == std::string::npos) out += ".0";  // so that it is read back as a double
}

void appendArray(std::string& out, const Value::Array& array) {
    out += '[';
    for (const Value& item : array) {
        // Compares addresses, not values, so an item equal to the first still gets its comma.
        if (&item != &array.front()) out += ',';
        appendJson(out, item);
    }
    out += ']';
}

void appendObject(std::string& out, const Value::Object& object) {
    out += '{';
    for (bool isFirst = true; const auto& [key, member] : object) {
        if (!std::exchange(isFirst, false)) out += ',';
        appendString(out, key);
        out += ':';
        appendJson(out, member);
    }
    out += '}';
}

}  // namespace

std::optional<Value> parseJson(std::string_view text, JsonLimits limits, std::string* error) {
    Builder builder(limits.maxDepth);
    if (text.size() > limits.maxBytes)
        builder.error = "too long";
    else if (text.find('\0') != std::string_view::npos)  // the library would take it for the end
        builder.error = "holds a NUL byte";
    else if (nlohmann::json::sax_parse(text.begin(), text.end(), &builder))
        return std::move(builder.root);
    // Written only on failure, and the caller may pass null. The text comes from the checks above,
    // from the depth limit or from the library.
    if (error) *error = std::move(builder.error);
    return std::nullopt;
}

std::optional<Value> parseJsonObject(std::string_view text) {
    auto value = parseJson(text);
    if (value && !value->asObject()) value.reset();
    return value;
}

std::string toJson(const Value& value) {
    std::string out;
    appendJson(out, value);
    return out;
}

// The int64 test comes before the double one, so a value that answers to both is written as a
// whole number.
void appendJson(std::string& out, const Value& value) {
    if (const auto* text = value.asString())
        appendString(out, *text);
    else if (const auto whole = value.asInt64())
        appendNumber(out, *whole);
    else if (const auto* array = value.asArray())
        appendArray(out, *array);
    else if (const auto* object = value.asObject())
        appendObject(out, *object);
    else if (const auto flag = value.asBool())
        out += *flag ? "true" : "false";
    else if (const auto number = value.asDouble(); number && std::isfinite(*number))
        appendDouble(out, *number);
    else
        out += "null";
}

}  // namespace vantorra::wire
