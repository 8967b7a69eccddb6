#include "server/net/HandshakeBurst.h"

#include <atomic>
#include <chrono>

#include "server/net/FreePages.h"

namespace vantorra::server {
namespace {

using Clock = std::chrono::steady_clock;

/// About 2.5 MiB held at once: fewer leave too little behind to be worth a walk through the heap.
constexpr int burstHandshakes = 64;
/// The walk takes some 3 ms for a heap with 400 links, 25 ms with 3,000; whoever sends the bursts, it is made no
/// more often than this.
constexpr Clock::duration trimEvery = std::chrono::seconds(10);

std::atomic<int> underWay{0};
/// Under way at once since the last burst ended.
std::atomic<int> most{0};
std::atomic<Clock::rep> lastTrim{0};

}  // namespace

HandshakeUnderWay::HandshakeUnderWay() {
    const int now = underWay.fetch_add(1, std::memory_order_relaxed) + 1;
    int seen = most.load(std::memory_order_relaxed);
    while (seen < now && !most.compare_exchange_weak(seen, now, std::memory_order_relaxed)) {
    }
}

HandshakeUnderWay::~HandshakeUnderWay() {
    if (underWay.fetch_sub(1, std::memory_order_relaxed) != 1 ||
        most.exchange(0, std::memory_order_relaxed) < burstHandshakes)
        return;
    const Clock::rep now = Clock::now().time_since_epoch().count();
    Clock::rep last = lastTrim.load(std::memory_order_relaxed);
    if (now - last >= trimEvery.count() && lastTrim.compare_exchange_strong(last, now, std::memory_order_relaxed))
        handBackFreePages();
}

}  // namespace vantorra::server
