/*
 * Hands queued messages to the handler one at a time, stopping as soon as a hold is set or the
 * queue is empty.
 */
#include "table/CardQueue.h"

#include <utility>

namespace vantorra {

void CardQueue::push(TableMessage message, const Sender& sender) {
    cardQueue_.push_back({std::move(message), sender});
    CheckQueue();
}

std::function<void()> CardQueue::holdUntil(std::function<void()> then) {
    isHeld_ = true;
    return [this, then = std::move(then)] {
        // The hold is lifted before then runs, because then may take a new hold, which clearing
        // the flag afterwards would wipe out.
        isHeld_ = false;
        then();
        CheckQueue();
    };
}

void CardQueue::CheckQueue() {
    // A push or a release from inside the handler returns here; the loop already running picks up
    // the rest.
    if (std::exchange(isCardProcessing_, true)) return;
    while (!isHeld_ && !cardQueue_.empty()) {
        // The entry leaves the queue before the handler runs, since the handler may clear the
        // queue.
        const Entry entry = std::move(cardQueue_.front());
        cardQueue_.pop_front();
        handler_(entry.message, entry.sender);
    }
    isCardProcessing_ = false;
}

}  // namespace vantorra
