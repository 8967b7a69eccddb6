#pragma once

#include <functional>
#include <map>
#include <string>

#include "account/ChangeSignal.h"
#include "platform/services/Reply.h"

namespace vantorra {

class CloudClient;
class Log;
class SignInClient;

/// Turns a Facebook id into that player's picture.
class FacebookHelperClass {
public:
    /// Gets the bytes of the picture's file, as `Image::setPicture` takes them.
    using OnPicture = std::function<void(const std::string& picture)>;

    FacebookHelperClass(SignInClient& graph, CloudClient& cloud, const Log& log)
        : graph_(graph), cloud_(cloud), log_(log) {}

    /// Calls back at once for a picture seen before, and never when there is none to be had, so the default icon
    /// stays. Dropping the result cancels the call.
    [[nodiscard]] Subscription GetFriendProfilePhoto(const std::string& id, OnPicture onPicture);

private:
    using Waiter = std::weak_ptr<OnPicture>;

    void LoadPictureAPI(const std::string& id, const Waiter& waiter, int retries);
    void deliver(const std::string& id, const std::string& picture, const Waiter& waiter);

    SignInClient& graph_;
    CloudClient& cloud_;
    const Log& log_;
    std::map<std::string, std::string> pictures_;
    Lifetime lifetime_;
};

}  // namespace vantorra
