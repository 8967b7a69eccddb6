#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace vantorra {

/// Keeps a listener alive: hold it as a member, and the calls end with its owner.
using Subscription = std::shared_ptr<void>;

/// Tells the screens that show a value to read it again.
class ChangeSignal {
public:
    [[nodiscard]] Subscription subscribe(std::function<void()> listener);

    /// Listeners may subscribe and unsubscribe from inside their call.
    void notify();

private:
    std::vector<std::weak_ptr<std::function<void()>>> listeners_;
};

}  // namespace vantorra
