#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/device/Clock.h"
#include "platform/device/Random.h"

namespace vantorra::sim {

/// A fingerprint (FNV-1a) of all that has crossed the network: two runs with one digest did the same.
class Digest {
public:
    void add(std::string_view bytes) {
        for (const char byte : bytes) value_ = (value_ ^ static_cast<unsigned char>(byte)) * 0x100000001B3;
    }
    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 0xCBF29CE484222325;
};

/// The way between one device and the server, as its links and its requests find it.
struct Route {
    const Clock& clock;
    Digest& digest;
    Random random;
    /// Each message takes a time between these two, in each direction.
    std::chrono::milliseconds minLatency{};
    std::chrono::milliseconds maxLatency{};
    /// No connection can be opened, and no request gets through.
    bool isOffline = false;

    Time nextArrival() {
        const int latency =
            random.range(static_cast<int>(minLatency.count()), static_cast<int>(maxLatency.count()) + 1);
        return clock.now() + std::chrono::milliseconds(latency);
    }
};

/// Things on their way along a route. None overtakes another.
template <class T>
class InFlight {
public:
    void send(Route& route, T item) { items_.emplace_back(route.nextArrival(), std::move(item)); }

    std::optional<T> arrived(const Route& route) {
        if (items_.empty() || items_.front().first > route.clock.now()) return std::nullopt;
        std::optional<T> item = std::move(items_.front().second);
        items_.pop_front();
        return item;
    }

    bool isEmpty() const { return items_.empty(); }
    void lose() { items_.clear(); }

private:
    std::deque<std::pair<Time, T>> items_;
};

}  // namespace vantorra::sim
