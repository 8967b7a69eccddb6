/*
 * Polls for this device's pushes with one request under way at a time, and acknowledges a batch by
 * sending its last id with the next request. poll empties the countdown; deliver or the error
 * callback sets it again, and update polls when it runs out. The first answer also hands over the
 * token.
 */
#include "platform/services/PushClient.h"

namespace vantorra {

PushClient::PushClient(Http& http, const ClientConfig& config, std::string deviceId)
    : caller_(http, config), deviceId_(std::move(deviceId)) {}

void PushClient::start(Lifetime::Watch owner, PushHooks hooks) {
    owner_ = std::move(owner);
    hooks_ = std::move(hooks);
    poll();
}

void PushClient::update(std::chrono::duration<double> elapsed) {
    if (!untilNextPoll_) return;
    *untilNextPoll_ -= elapsed;
    if (untilNextPoll_->count() <= 0) poll();
}

std::optional<PushClient::Delivery> PushClient::readDelivery(const wire::Value& answer) {
    if (answer["Token"].text().empty()) return std::nullopt;
    Delivery delivery{.token = answer["Token"].text()};
    for (const wire::Value& push : answer["Messages"].items()) {
        PushMessage message{.from = push["From"].text(),
                            .notification = PushMessage::Notification{push["Title"].text(), push["Body"].text()}};
        for (const auto& [key, value] : push["Data"].members()) message.data[key] = value.text();
        delivery.messages.push_back(std::move(message));
        // The last item's id wins, not the largest, so this relies on the server listing the
        // newest push last.
        delivery.lastId = push["Id"].asInt64().value_or(0);
    }
    return delivery;
}

void PushClient::poll() {
    untilNextPoll_.reset();
    caller_.post(wire::path::pushes, {}, wire::Value::Object{{"DeviceId", deviceId_}, {"Received", unacknowledgedId_}},
                 Reply<Delivery>{owner_, [this](const Delivery& delivery) { deliver(delivery); },
                                 [this](const ServiceError&) { untilNextPoll_ = pollInterval; }},
                 readDelivery);
}

void PushClient::deliver(Delivery delivery) {
    untilNextPoll_ = pollInterval;
    // After pushes 7 and 8 this is 8, and the next poll reports it at once. An empty answer then
    // sets it to 0, and polling falls back to the interval.
    unacknowledgedId_ = delivery.lastId;
    if (unacknowledgedId_ != 0) poll();  // at once, or the next start would be handed the same pushes

    if (!hasToken_) {
        hasToken_ = true;
        if (hooks_.onTokenReceived) hooks_.onTokenReceived(delivery.token);
        if (delivery.messages.empty()) return;
        delivery.messages = {
            {.from = delivery.messages.back().from, .data = delivery.messages.back().data, .notificationOpened = true}};
    }
    if (!hooks_.onMessageReceived) return;
    for (const PushMessage& message : delivery.messages) hooks_.onMessageReceived(message);
}

}  // namespace vantorra
