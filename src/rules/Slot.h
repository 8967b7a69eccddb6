#pragma once

#include "rules/Seat.h"

namespace vantorra {

/// Where a seat is drawn on the local screen, in order of play. The local player is at the bottom.
enum class Slot : std::uint8_t { Bottom, Right, Top, Left };

inline constexpr int slotCount = 4;
inline constexpr std::array<Slot, slotCount> slots{Slot::Bottom, Slot::Right, Slot::Top, Slot::Left};

constexpr int indexOf(Slot slot) {
    return static_cast<int>(slot);
}

/// Where the player at `own` sees `seat`. A table of three leaves the top empty.
constexpr Slot slotOf(Seat seat, Seat own, int seatCount) {
    const int turnsAfterOwn = (seat.index() - own.index() + seatCount) % seatCount;
    return turnsAfterOwn == seatCount - 1 ? Slot::Left : static_cast<Slot>(turnsAfterOwn);
}

/// The seat that the player at `own` sees at `slot`, if anybody sits there.
constexpr std::optional<Seat> seatAt(Slot slot, Seat own, int seatCount) {
    for (const Seat seat : seats(seatCount)) {
        if (slotOf(seat, own, seatCount) == slot) return seat;
    }
    return std::nullopt;
}

/// One value for each screen slot.
template <class T>
struct PerSlot {
    std::array<T, slotCount> values{};

    constexpr T& operator[](Slot slot) { return values[static_cast<std::size_t>(slot)]; }
    constexpr const T& operator[](Slot slot) const { return values[static_cast<std::size_t>(slot)]; }
    constexpr auto begin() { return values.begin(); }
    constexpr auto end() { return values.end(); }
    constexpr auto begin() const { return values.begin(); }
    constexpr auto end() const { return values.end(); }
    friend constexpr bool operator==(const PerSlot&, const PerSlot&) = default;
};

}  // namespace vantorra
