/*
 * Reads and changes a value that holds one of several kinds. The `as` readers ask the variant for
 * a kind and come back empty when another is there. `text`, `items`, `members` and the index
 * operators return references instead, to a shared empty object when nothing fits, so a chain of
 * lookups can run through missing members without a check at each step.
 */
#include "wire/Value.h"

#include <ostream>
#include <utility>

#include "wire/Json.h"

namespace vantorra::wire {
namespace {

// One constant per type serves every miss. For `Value` that constant is null.
template <class T>
const T& orEmpty(const T* value) {
    static const T empty;
    return value ? *value : empty;
}

template <class T>
std::optional<T> copyOf(const T* value) {
    return value ? std::optional(*value) : std::nullopt;
}

// A single misfit empties the whole result: `[1, "a"]` read as ints gives nothing, while `[]`
// gives an empty vector. `read` may return a pointer or an optional, since it is only tested and
// dereferenced.
template <class T, class Read>
std::optional<std::vector<T>> readAll(const Value::Array* array, Read read) {
    if (!array) return std::nullopt;
    std::vector<T> all;
    all.reserve(array->size());
    for (const Value& item : *array) {
        const auto one = read(item);
        if (!one) return std::nullopt;
        all.push_back(*one);
    }
    return all;
}

}  // namespace

Value::Value() noexcept = default;
Value::Value(std::nullptr_t) noexcept {}
Value::Value(double value) noexcept : data_(value) {}
// The pointer must not be null, as `std::string` reads up to a terminator.
Value::Value(const char* value) : data_(std::string(value)) {}
Value::Value(std::string_view value) : data_(std::string(value)) {}
Value::Value(std::string value) noexcept : data_(std::move(value)) {}
Value::Value(Array value) noexcept : data_(std::move(value)) {}
Value::Value(Object value) noexcept : data_(std::move(value)) {}

Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

Value& Value::operator=(const Value& other) {
    return *this = Value(other);  // `other` may be a part of this value
}

std::optional<bool> Value::asBool() const {
    return copyOf(std::get_if<bool>(&data_));
}

// With a 32-bit int, 2147483648 gives nothing rather than a wrapped number.
std::optional<int> Value::asInt() const {
    const auto number = asInt64();
    if (!number || !std::in_range<int>(*number)) return std::nullopt;
    return static_cast<int>(*number);
}

std::optional<std::int64_t> Value::asInt64() const {
    return copyOf(std::get_if<std::int64_t>(&data_));
}

// Whole numbers beyond 2^53 may be rounded.
std::optional<double> Value::asDouble() const {
    if (const auto whole = asInt64()) return static_cast<double>(*whole);
    return copyOf(std::get_if<double>(&data_));
}

std::optional<std::vector<int>> Value::asInts() const {
    return readAll<int>(asArray(), [](const Value& item) { return item.asInt(); });
}

std::optional<std::vector<std::string>> Value::asStrings() const {
    return readAll<std::string>(asArray(), [](const Value& item) { return item.asString(); });
}

const std::string& Value::text() const {
    return orEmpty(asString());
}

const Value::Array& Value::items() const {
    return orEmpty(asArray());
}

const Value::Object& Value::members() const {
    return orEmpty(asObject());
}

const Value& Value::operator[](std::string_view key) const {
    return orEmpty(find(key));
}

// A negative index gives null too; it does not count from the end.
const Value& Value::operator[](int index) const {
    const Array& array = items();
    return orEmpty(index >= 0 && index < std::ssize(array) ? &array[index] : nullptr);
}

const Value* Value::find(std::string_view key) const {
    const Object& object = members();
    const auto member = object.find(key);
    return member == object.end() ? nullptr : &member->second;
}

// Whatever a value of another kind held is lost. The new member arrives as a separate object, so a
// value can be given a copy of itself.
Value& Value::set(std::string key, Value value) {
    if (!asObject()) data_ = Object{};
    asObject()->insert_or_assign(std::move(key), std::move(value));
    return *this;
}

Value& Value::push(Value value) {
    if (!asArray()) data_ = Array{};
    asArray()->push_back(std::move(value));
    return *this;
}

// A NaN differs from itself, and so does an array or object that holds one.
bool Value::operator==(const Value& other) const {
    return data_ == other.data_;
}

std::ostream& operator<<(std::ostream& out, const Value& value) {
    return out << toJson(value);
}

}  // namespace vantorra::wire
