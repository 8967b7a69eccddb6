#include "server/net/Lane.h"

#include <optional>

#include <boost/asio/post.hpp>

#include "server/Connection.h"

namespace vantorra::server {

namespace asio = boost::asio;

/// Lives on the core's thread but for its making: the core sends to it, and it hands that to the link's thread.
class LinkTie final : public Peer {
public:
    LinkTie(Lane& lane, std::weak_ptr<Peer> end, std::string address)
        : lane_(lane), end_(std::move(end)), address_(std::move(address)) {}

    void send(const Outgoing& message) override { lane_.stageDelivery({end_, message}); }
    void close() override { lane_.stageDelivery({end_, nullptr}); }

    void take(Core& core, Arrival& arrival) {
        switch (arrival.kind) {
            case Arrival::Kind::Open: connection_.emplace(core, *this, std::move(address_)); return;
            case Arrival::Kind::Message:
                if (connection_) connection_->receive(arrival.text);
                return;
            case Arrival::Kind::Close: connection_.reset(); return;
        }
    }

private:
    Lane& lane_;
    const std::weak_ptr<Peer> end_;
    std::string address_;                   ///< until the core takes it
    std::optional<Connection> connection_;  ///< the core's
};

void Gate::drain() {
    std::vector<std::vector<Arrival>> batches;
    {
        const std::lock_guard lock(mutex_);
        batches.swap(arrived_);
    }
    for (auto& batch : batches)
        for (Arrival& arrival : batch) arrival.tie->take(core_, arrival);
}

void Gate::mark(Lane& lane) {
    if (marked_.empty()) asio::post(coreLoop_, [this] { flushLanes(); });
    marked_.push_back(&lane);
}

void Gate::flushLanes() {
    for (Lane* lane : std::exchange(marked_, {})) lane->flushToLane();
}

std::shared_ptr<LinkTie> Lane::open(std::weak_ptr<Peer> end, std::string address) {
    auto tie = std::make_shared<LinkTie>(*this, std::move(end), std::move(address));
    stage({tie, Arrival::Kind::Open, {}});
    return tie;
}

void Lane::pass(const std::shared_ptr<LinkTie>& tie, std::string_view text) {
    stage({tie, Arrival::Kind::Message, std::string(text)});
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
            if (const auto end = delivery.end.lock()) delivery.message ? end->send(delivery.message) : end->close();
}

}  // namespace vantorra::server
