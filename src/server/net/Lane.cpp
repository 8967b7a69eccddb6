#include "server/net/Lane.h"

#include <atomic>
#include <optional>
#include <utility>

#include <boost/asio/post.hpp>

#include "server/Connection.h"

namespace vantorra::server {

namespace asio = boost::asio;

namespace {

/// What a message costs the core's queue beyond its text.
constexpr std::size_t arrivalBytes = sizeof(Arrival);
/// Of the messages of links yet to sign in, the bytes served in one round: the core reads them in well under a
/// millisecond.
constexpr std::size_t othersBytesARound = 64 * 1024;

std::size_t costOf(std::string_view text) {
    return text.size() + arrivalBytes;
}

}  // namespace

/// Lives on the core's thread but for its making: the core sends to it, and it hands that to the link's thread.
class LinkTie final : public Peer {
public:
    LinkTie(Lane& lane, std::weak_ptr<LaneEnd> end, std::string address, std::function<void()> signedIn)
        : lane_(lane), end_(std::move(end)), address_(std::move(address)), signedIn_(std::move(signedIn)) {}

    void send(const Outgoing& message) override { lane_.stageDelivery({end_, message}); }
    void close() override { lane_.stageDelivery({end_, nullptr}); }
    void signedIn() override {
        isPlayers_ = true;
        if (const auto told = std::exchange(signedIn_, {})) told();
    }

    /// The core's: whether the link has signed in, and none of its messages from before still waits for the core.
    bool isPlayers() const { return isPlayers_ && setAside == 0; }

    /// The core's: how many of its messages wait among the others'.
    std::size_t setAside = 0;

    void take(Core& core, Arrival& arrival) {
        switch (arrival.kind) {
            case Arrival::Kind::Open: connection_.emplace(core, *this, std::move(address_)); return;
            case Arrival::Kind::Message:
                if (connection_) connection_->receive(arrival.text);
                if (waiting_.fetch_sub(costOf(arrival.text)) == costOf(arrival.text) && isHeld_.exchange(false))
                    lane_.stageDelivery({end_, nullptr, true});
                return;
            case Arrival::Kind::Close: connection_.reset(); return;
        }
    }

    /// On the link's thread, as in `Lane::pass`.
    bool wait(std::string_view text, std::size_t maxWaitingBytes) {
        if (waiting_.fetch_add(costOf(text)) + costOf(text) <= maxWaitingBytes) return true;
        // The core may have served it all between the two: then one of the two threads alone takes the hold back.
        isHeld_ = true;
        return waiting_ == 0 && isHeld_.exchange(false);
    }

private:
    Lane& lane_;
    const std::weak_ptr<LaneEnd> end_;
    std::string address_;                   ///< until the core takes it
    std::function<void()> signedIn_;        ///< the core's, until it has been called
    bool isPlayers_ = false;                ///< the core's
    std::optional<Connection> connection_;  ///< the core's
    std::atomic<std::size_t> waiting_ = 0;  ///< the cost of the link's messages that the core has yet to serve
    std::atomic<bool> isHeld_ = false;      ///< the link reads no more until the core tells it to
};

void Gate::drain() {
    std::vector<std::vector<Arrival>> batches;
    {
        const std::lock_guard lock(mutex_);
        batches.swap(arrived_);
    }
    // The players' messages first, so that a flood of links that never sign in waits behind their moves rather than
    // in front of them. A link's messages keep their order: only what a link says itself makes it a player's, and
    // until all that it said before has been served, what it says next waits behind it.
    for (auto& batch : batches)
        for (Arrival& arrival : batch) {
            if (arrival.tie->isPlayers()) {
                arrival.tie->take(core_, arrival);
                continue;
            }
            ++arrival.tie->setAside;
            others_.push_back(std::move(arrival));
        }
    serveOthers();
}

void Gate::serveOthers() {
    for (std::size_t served = 0; !others_.empty() && served < othersBytesARound;) {
        Arrival arrival = std::move(others_.front());
        others_.pop_front();
        served += costOf(arrival.text);
        --arrival.tie->setAside;
        arrival.tie->take(core_, arrival);
    }
    // After what has come meanwhile.
    if (!others_.empty() && !std::exchange(isComingBack_, true))
        asio::post(coreLoop_, [this] {
            isComingBack_ = false;
            drain();
        });
}

void Gate::mark(Lane& lane) {
    if (marked_.empty()) asio::post(coreLoop_, [this] { flushLanes(); });
    marked_.push_back(&lane);
}

void Gate::flushLanes() {
    for (Lane* lane : std::exchange(marked_, {})) lane->flushToLane();
}

std::shared_ptr<LinkTie> Lane::open(std::weak_ptr<LaneEnd> end, std::string address, std::function<void()> signedIn) {
    auto tie = std::make_shared<LinkTie>(*this, std::move(end), std::move(address), std::move(signedIn));
    stage({tie, Arrival::Kind::Open, {}});
    return tie;
}

bool Lane::pass(const std::shared_ptr<LinkTie>& tie, std::string_view text) {
    const bool mayReadOn = tie->wait(text, maxWaitingBytes_);
    stage({tie, Arrival::Kind::Message, std::string(text)});
    return mayReadOn;
}

void Lane::close(std::shared_ptr<LinkTie> tie) {
    stage({std::move(tie), Arrival::Kind::Close, {}});
    flushToCore();
}

void Lane::stage(Arrival arrival) {
    if (staged_.empty()) asio::post(loop_, [this] { flushToCore(); });
    staged_.push_back(std::move(arrival));
}

void Lane::flushToCore() {
    if (staged_.empty()) return;
    bool wasIdle = false;
    {
        const std::lock_guard lock(gate_.mutex_);
        wasIdle = gate_.arrived_.empty();
        gate_.arrived_.push_back(std::exchange(staged_, {}));
    }
    if (wasIdle) asio::post(gate_.coreLoop_, [gate = &gate_] { gate->drain(); });
}

void Lane::stageDelivery(Delivery delivery) {
    if (outbox_.empty()) gate_.mark(*this);
    outbox_.push_back(std::move(delivery));
}

void Lane::flushToLane() {
    bool wasIdle = false;
    {
        const std::lock_guard lock(mutex_);
        wasIdle = delivered_.empty();
        delivered_.push_back(std::exchange(outbox_, {}));
    }
    if (wasIdle) asio::post(loop_, [this] { deliver(); });
}

void Lane::deliver() {
    std::vector<std::vector<Delivery>> batches;
    {
        const std::lock_guard lock(mutex_);
        batches.swap(delivered_);
    }
    for (const auto& batch : batches)
        for (const Delivery& delivery : batch)
            if (const auto end = delivery.end.lock()) {
                if (delivery.message)
                    end->send(delivery.message);
                else
                    delivery.isReadOn ? end->readOn() : end->close();
            }
}

}  // namespace vantorra::server
