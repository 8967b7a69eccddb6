#pragma once

#include <functional>
#include <memory>
#include <string>

namespace vantorra {

/// A member of whatever waits for an answer: when it goes, its pending callbacks are dropped.
class Lifetime {
public:
    class Watch {
    public:
        Watch() = default;
        Watch(const Lifetime& lifetime) : token_(lifetime.token_) {}

        bool isAlive() const { return !token_.expired(); }

    private:
        std::weak_ptr<const void> token_;
    };

    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    /// Drops every callback handed out so far; for an answer that a newer request has made stale.
    void renew() { token_ = std::make_shared<char>(); }

private:
    std::shared_ptr<const void> token_ = std::make_shared<char>();
};

struct ServiceError {
    std::string name;  ///< one of `wire::error`
    std::string message;
    int status = 0;  ///< the HTTP status; 0 when no answer came
};

/// Where the outcome of a call goes. One of the two is called, once, on a later frame, and only while the owner and the
/// service's client both live. Either may be empty, and `{}` waits for nothing.
///
///     backend.loadBalance({lifetime_, [this](int coins) { show(coins); }, [this](const ServiceError& e) { … }});
template <class... Result>
struct Reply {
    Lifetime::Watch owner;
    std::function<void(const Result&...)> onResult;
    std::function<void(const ServiceError&)> onError;

    void succeed(const Result&... result) const {
        if (onResult && owner.isAlive()) onResult(result...);
    }
    void fail(const ServiceError& error) const {
        if (onError && owner.isAlive()) onError(error);
    }
};

}  // namespace vantorra
