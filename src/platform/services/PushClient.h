#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/ServiceCaller.h"

namespace vantorra {

struct PushMessage {
    struct Notification {
        std::string title;
        std::string body;
    };

    std::string from;
    std::map<std::string, std::string, std::less<>> data;
    /// Present when the push arrives while the game runs.
    std::optional<Notification> notification;
    /// The push waited for this start of the game, as if the player had tapped it to open the app.
    bool notificationOpened = false;
};

struct PushHooks {
    /// Once, when the service first answers.
    std::function<void(const std::string& token)> onTokenReceived;
    std::function<void(const PushMessage&)> onMessageReceived;
};

/// Fetches this device's pushes every few seconds. Of those that waited for the game to start, the newest is delivered.
class PushClient {
public:
    static constexpr std::chrono::seconds pollInterval{2};

    PushClient(Http& http, const ClientConfig& config, std::string deviceId);

    /// Asks for the token and the waiting pushes at once. The hooks are called while `owner` lives.
    void start(Lifetime::Watch owner, PushHooks hooks);

    /// Called once a frame, with the time since the last.
    void update(std::chrono::duration<double> elapsed);

private:
    struct Delivery {
        std::string token;
        std::vector<PushMessage> messages;
        std::int64_t lastId = 0;
    };

    static std::optional<Delivery> readDelivery(const wire::Value& answer);
    void poll();
    void deliver(Delivery delivery);

    ServiceCaller caller_;
    std::string deviceId_;
    Lifetime::Watch owner_;
    PushHooks hooks_;
    bool hasToken_ = false;
    /// The last push received, until the server has heard so.
    std::int64_t unacknowledgedId_ = 0;
    /// Empty before the start and while a poll is under way.
    std::optional<std::chrono::duration<double>> untilNextPoll_;
};

}  // namespace vantorra
