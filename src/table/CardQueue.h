#pragma once

#include <deque>
#include <functional>

#include "table/TableMessages.h"

namespace vantorra {

/// Holds back the messages that change the game while this client still shows an earlier one: the deal, an exchange,
/// the open hand, a trick's collection. They are then judged one by one in their order of arrival, so a slow screen
/// never changes what a message means.
class CardQueue {
public:
    using Handler = std::function<void(const TableMessage&, const Sender&)>;

    explicit CardQueue(Handler handler) : handler_(std::move(handler)) {}

    void push(TableMessage message, const Sender& sender);

    /// Holds every message back until the returned function is called, which runs `then` before them.
    [[nodiscard]] std::function<void()> holdUntil(std::function<void()> then);
    /// Hands nothing more on. The handler itself may call this.
    void close() { cardQueue_.clear(); }

private:
    struct Entry {
        TableMessage message;
        Sender sender;
    };

    void CheckQueue();

    Handler handler_;
    std::deque<Entry> cardQueue_;
    bool isHeld_ = false;
    bool isCardProcessing_ = false;
};

}  // namespace vantorra
