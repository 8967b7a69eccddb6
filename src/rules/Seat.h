#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace vantorra {

inline constexpr int maxSeats = 4;

/// A place at the table, the same on every client. Where it is drawn is a `Slot`.
class Seat {
public:
    constexpr Seat() = default;
    /// For numbers known to be a seat. Numbers from outside go through `fromIndex`.
    constexpr explicit Seat(int index) : index_(static_cast<std::uint8_t>(index)) {}

    static constexpr std::optional<Seat> fromIndex(std::int64_t index, int seatCount) {
        if (index < 0 || index >= seatCount) return std::nullopt;
        return Seat(static_cast<int>(index));
    }

    constexpr int index() const { return index_; }
    /// The seat that plays `turns` (0 or more) turns after this one.
    constexpr Seat after(int turns, int seatCount) const {
        // Nearly always within a lap, where no division is needed: every turn of a deal asks.
        const int ahead = index_ + turns;
        return Seat(ahead < seatCount ? ahead : ahead < 2 * seatCount ? ahead - seatCount : ahead % seatCount);
    }
    constexpr Seat next(int seatCount) const { return after(1, seatCount); }
    /// The seat opposite, at a table of four.
    constexpr Seat partner() const { return after(2, maxSeats); }

    friend constexpr auto operator<=>(Seat, Seat) = default;

private:
    std::uint8_t index_ = 0;
};

inline constexpr std::array<Seat, maxSeats> allSeats{Seat(0), Seat(1), Seat(2), Seat(3)};

/// The seats of a table, in order: `for (Seat seat : seats(seatCount))`.
constexpr std::span<const Seat> seats(int seatCount) {
    return {allSeats.data(), static_cast<std::size_t>(seatCount)};
}

/// One value for each seat. A table of three leaves the last one at its default.
template <class T>
struct PerSeat {
    std::array<T, maxSeats> values{};

    constexpr T& operator[](Seat seat) { return values[static_cast<std::size_t>(seat.index())]; }
    constexpr const T& operator[](Seat seat) const { return values[static_cast<std::size_t>(seat.index())]; }
    constexpr auto begin() { return values.begin(); }
    constexpr auto end() { return values.end(); }
    constexpr auto begin() const { return values.begin(); }
    constexpr auto end() const { return values.end(); }
    friend constexpr bool operator==(const PerSeat&, const PerSeat&) = default;
};

}  // namespace vantorra
