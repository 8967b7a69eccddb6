#pragma once

#include <algorithm>

namespace vantorra {

/// A point or a size in reference units; y grows downwards.
struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Vec2 operator/(Vec2 a, float divisor) { return {a.x / divisor, a.y / divisor}; }
};

/// The canvas is never smaller than this; a taller or wider screen makes it taller or wider.
inline constexpr Vec2 referenceSize{750, 1334};

struct Rect {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Rect around(Vec2 centre, Vec2 size) {
        return {centre.x - size.x / 2, centre.y - size.y / 2, centre.x + size.x / 2, centre.y + size.y / 2};
    }

    constexpr float width() const { return right - left; }
    constexpr float height() const { return bottom - top; }
    constexpr Vec2 size() const { return {width(), height()}; }
    constexpr Vec2 centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    constexpr bool isEmpty() const { return right <= left || bottom <= top; }
    constexpr bool contains(Vec2 p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    constexpr Rect intersection(const Rect& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    constexpr bool overlaps(const Rect& other) const { return !intersection(other).isEmpty(); }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// Maps a node's own space into an outer one.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    constexpr Vec2 turn(Vec2 offset) const { return xAxis * offset.x + yAxis * offset.y; }
    constexpr Vec2 apply(Vec2 point) const { return turn(point) + origin; }
    constexpr float determinant() const { return xAxis.x * yAxis.y - yAxis.x * xAxis.y; }

    /// The inverse of `apply`. A space scaled to nothing gives its origin.
    constexpr Vec2 unapply(Vec2 point) const {
        if (determinant() == 0) return {};
        const Vec2 p = point - origin;
        return Vec2{p.x * yAxis.y - p.y * yAxis.x, p.y * xAxis.x - p.x * xAxis.y} / determinant();
    }

    /// The upright bounds of a box of `size` centred on the origin.
    constexpr Rect bounds(Vec2 size) const {
        constexpr auto absolute = [](Vec2 v) { return Vec2{v.x < 0 ? -v.x : v.x, v.y < 0 ? -v.y : v.y}; };
        return Rect::around(origin, absolute(xAxis) * size.x + absolute(yAxis) * size.y);
    }

    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        return {outer.turn(inner.xAxis), outer.turn(inner.yAxis), outer.apply(inner.origin)};
    }
};

}  // namespace vantorra
