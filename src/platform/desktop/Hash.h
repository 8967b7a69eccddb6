#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/engine/Color.h"
#include "platform/engine/Geometry.h"

namespace vantorra {

/// A running 64-bit fingerprint, wide enough to stand for what went into it.
class Hash {
public:
    template <class... Values>
    explicit Hash(const Values&... values) {
        (add(values), ...);
    }

    std::uint64_t value() const { return value_; }

private:
    template <class T>
    void add(const T& value) {
        value_ = (value_ ^ std::hash<T>{}(value)) * 0x9E3779B97F4A7C15;
        value_ ^= value_ >> 29;
    }
    void add(Vec2 v) {
        add(v.x);
        add(v.y);
    }
    void add(Color c) { add(std::uint32_t{c.r} << 24 | c.g << 16 | c.b << 8 | c.a); }

    std::uint64_t value_ = 0xCBF29CE484222325;
};

}  // namespace vantorra
