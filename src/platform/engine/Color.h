#pragma once

#include <algorithm>
#include <cstdint>

namespace vantorra {

/// Opaque white unless told otherwise, which as a tint changes nothing.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    /// The same colour with an opacity from 0 to 1.
    constexpr Color withAlpha(float alpha) const {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and std::lround is not constexpr
        return {r, g, b, static_cast<std::uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255 + 0.5f)};
    }
    constexpr float alpha() const { return a / 255.0f; }

    friend constexpr bool operator==(Color, Color) = default;
    friend constexpr Color operator*(Color x, Color y) {
        constexpr auto times = [](int p, int q) { return static_cast<std::uint8_t>((p * q + 127) / 255); };
        return {times(x.r, y.r), times(x.g, y.g), times(x.b, y.b), times(x.a, y.a)};
    }
};

/// `rgb(0xFFBD23)`, or `rgb(0x000000, 0.6f)` for a translucent one.
constexpr Color rgb(std::uint32_t hex, float alpha = 1) {
    return Color{static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
                 static_cast<std::uint8_t>(hex)}
        .withAlpha(alpha);
}

constexpr Color mix(Color from, Color to, float share) {
    const auto channel = [share](int p, int q) {
        return static_cast<std::uint8_t>(std::clamp(p + (q - p) * share + 0.5f, 0.0f, 255.0f));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

inline constexpr Color noColor{0, 0, 0, 0};

}  // namespace vantorra
