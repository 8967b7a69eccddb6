#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "wire/Http.h"

namespace vantorra::sim {

class Player;

/// One player's coins: what the rules give and take, held against what the backend has booked.
class CoinLedger {
public:
    /// The player is logged in, and no request of his is under way.
    explicit CoinLedger(const Player& player);

    /// The rules say that his balance moves by so much.
    void expect(int coins) { due_ += coins; }

    // His requests, as the network sees them.
    void onSent(const wire::HttpRequest& request);
    void onServed(const wire::HttpRequest& request, const wire::HttpResponse& response);
    void onAnswered(const wire::HttpRequest& request);
    void onKilled();

    bool isAtRest() const { return unanswered_.empty() && unansweredSubtractions_ == 0; }
    /// What is wrong, if anything; asked while at rest. A failed add counts if the device still owes it, and a
    /// keyed subtraction that the backend has not booked if it may come again: it is on its way, or the device owes
    /// it. An unkeyed subtraction that never arrived is lost by design.
    std::optional<std::string> audit() const;

    /// How many subtractions have been sent, served by the backend, and answered to the device, so far.
    struct Progress {
        int sent = 0;
        int served = 0;
        int answered = 0;
    };
    const Progress& subtractions() const { return progress_; }

private:
    std::int64_t backendBalance() const;

    const Player& player_;
    std::int64_t due_;
    /// The newest balance that the backend has answered: answers may overtake each other, but its version only rises.
    int lastAnsweredBalance_;
    std::int64_t lastAnsweredVersion_ = -1;
    std::int64_t unservedSubtractions_ = 0;
    /// A keyed one that is sent again is the same subtraction: once booked, the backend takes it no more.
    std::map<std::string, int> unservedKeyedSubtractions_;
    std::set<std::string> bookedSubtractions_;
    Progress progress_;
    int unansweredSubtractions_ = 0;
    // Adds, by their keys.
    std::map<std::string, int> unanswered_;
    std::set<std::string> booked_;
};

}  // namespace vantorra::sim
