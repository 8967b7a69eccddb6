/*
 * Calls listeners through weak pointers, so dropping the subscription is enough to end the calls.
 */
#include "account/ChangeSignal.h"

namespace vantorra {

Subscription ChangeSignal::subscribe(std::function<void()> listener) {
    std::erase_if(listeners_, [](const auto& entry) { return entry.expired(); });
    auto subscription = std::make_shared<std::function<void()>>(std::move(listener));
    listeners_.push_back(subscription);
    return subscription;
}

void ChangeSignal::notify() {
    // Walks a copy, since a listener that subscribes changes the vector mid-loop.
    for (const auto& entry : std::vector(listeners_))
        if (const auto listener = entry.lock()) (*listener)();
}

}  // namespace vantorra
