#pragma once

#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vantorra::wire {

/// A JSON-shaped value. Reading never throws and never converts between kinds, so input from outside is walked as it
/// stands: `message["args"][0].asInt()` is empty unless every step fits.
///
///     Value row = Value::Object{{"name", "Ada"}, {"seats", Value::Array{1, 2, nullptr}}};
///     row.set("coins", 5000);
class Value {
public:
    using Array = std::vector<Value>;
    using Object = std::map<std::string, Value, std::less<>>;

    Value() noexcept;
    Value(std::nullptr_t) noexcept;
    template <std::same_as<bool> Bool>  // a template, so that no pointer turns into `true`
    Value(Bool value) : data_(value) {}
    template <std::integral Integer>
    requires(!std::same_as<Integer, bool> && !std::same_as<Integer, char>) Value(Integer value)
        : data_(static_cast<std::int64_t>(value)) {}
    Value(double value) noexcept;
    Value(const char* value);
    Value(std::string_view value);
    Value(std::string value) noexcept;
    Value(Array value) noexcept;
    Value(Object value) noexcept;

    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    /// An array of a range of ints, strings, ...
    template <class Range>
    static Value arrayOf(const Range& range) {
        return Array(std::begin(range), std::end(range));
    }

    bool isNull() const { return std::holds_alternative<std::monostate>(data_); }

    std::optional<bool> asBool() const;
    /// Empty too for a whole number that does not fit.
    std::optional<int> asInt() const;
    std::optional<std::int64_t> asInt64() const;
    /// Any number, whole or not.
    std::optional<double> asDouble() const;
    const std::string* asString() const { return std::get_if<std::string>(&data_); }
    const Array* asArray() const { return std::get_if<Array>(&data_); }
    const Object* asObject() const { return std::get_if<Object>(&data_); }
    Array* asArray() { return std::get_if<Array>(&data_); }
    Object* asObject() { return std::get_if<Object>(&data_); }

    /// Empty unless this is an array of nothing else.
    std::optional<std::vector<int>> asInts() const;
    std::optional<std::vector<std::string>> asStrings() const;

    /// The string, the elements, the members; each is empty for a value of another kind.
    const std::string& text() const;
    const Array& items() const;
    const Object& members() const;

    /// Null when there is no such member or element.
    const Value& operator[](std::string_view key) const;
    const Value& operator[](int index) const;
    /// Tells a missing member from a null one.
    const Value* find(std::string_view key) const;

    /// Sets a member; a value of another kind becomes an object first.
    Value& set(std::string key, Value value);
    /// Appends an element; a value of another kind becomes an array first.
    Value& push(Value value);

    /// Values of different kinds differ: 1 is not 1.0.
    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> data_;
};

/// Writes the value as JSON.
std::ostream& operator<<(std::ostream& out, const Value& value);

}  // namespace vantorra::wire
