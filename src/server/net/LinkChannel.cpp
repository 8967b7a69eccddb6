#include "server/net/LinkChannel.h"

#include <algorithm>
#include <optional>
#include <queue>

#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "server/Connection.h"

namespace vantorra::server {
namespace {

namespace websocket = boost::beast::websocket;
using namespace std::chrono_literals;

/// Even the shortest message takes work.
constexpr std::size_t leastMessageCost = 128;
/// A read buffer that a long message has grown beyond this is given back.
constexpr std::size_t keptBufferBytes = 2048;

class LinkChannel final : public Channel, private Peer {
public:
    LinkChannel(Site& site, Transport transport)
        : Channel(site, transport.get_executor()), stream_(std::move(transport)) {
        stream_.read_message_max(wire::clientMessageLimits.maxBytes);
        stream_.auto_fragment(false);
        stream_.control_callback(
            [this](websocket::frame_type, boost::beast::string_view payload) { spendOnControlFrame(payload.size()); });
    }

    void start(const BeastRequest& upgrade) {
        setDeadline(closeLimit);
        stream_.async_accept(upgrade, [this, self = shared_from_this()](ErrorCode error) {
            if (error || phase_ != Phase::Accepting) return;
            timer_.cancel();
            phase_ = Phase::Open;
            connection_.emplace(site_.core, static_cast<Peer&>(*this));
            read();
        });
    }

    void stop() override { phase_ == Phase::Accepting ? abort() : close(); }

private:
    enum class Phase { Accepting, Open, Closing, Aborted };

    void send(Outgoing message) override {
        if (phase_ != Phase::Open) return;
        if (unsentBytes_ > site_.limits.maxUnsentBytes) return abort();
        unsentBytes_ += message->size();
        unsent_.push(std::move(message));
        if (unsent_.size() == 1) write();
    }

    void close() override {
        if (phase_ != Phase::Open) return;
        phase_ = Phase::Closing;
        setDeadline(closeLimit);
        if (unsent_.empty()) sayGoodbye();
    }

    void abort() override {
        phase_ = Phase::Aborted;
        timer_.cancel();
        stream_.next_layer().abort();
    }

    void read() {
        stream_.async_read(buffer_, [this, self = shared_from_this()](ErrorCode error, std::size_t size) {
            if (error) return abort();
            if (phase_ != Phase::Open) return;
            connection_->receive({static_cast<const char*>(buffer_.data().data()), size});
            buffer_.clear();
            if (buffer_.capacity() > keptBufferBytes) buffer_.shrink_to_fit();
            if (phase_ == Phase::Open) readWithinBudget(std::max(size, leastMessageCost));
        });
    }

    void readWithinBudget(std::size_t cost) {
        spentBytes_ += cost;
        if (spentBytes_ < site_.limits.incomingBytesPerSecond) return read();
        spentBytes_ = 0;
        budgetStart_ = std::max(budgetStart_ + 1s, std::chrono::steady_clock::now());
        timer_.expires_at(budgetStart_);
        timer_.async_wait([this, self = shared_from_this()](ErrorCode) {
            if (phase_ == Phase::Open) read();
        });
    }

    /// Pings and pongs are taken inside a read, where it cannot pause: a link that spends a second's budget more on
    /// them than it has is dropped.
    void spendOnControlFrame(std::size_t size) {
        spentBytes_ += std::max(size, leastMessageCost);
        if (phase_ != Phase::Aborted && spentBytes_ >= 2 * site_.limits.incomingBytesPerSecond) abort();
    }

    void write() {
        const auto message = asio::buffer(*unsent_.front());
        stream_.async_write(message, [this, self = shared_from_this()](ErrorCode error, std::size_t) {
            // What he sent before he went is still to be read, and the reading then fails by itself.
            if (error) return;
            unsentBytes_ -= unsent_.front()->size();
            unsent_.pop();
            if (!unsent_.empty())
                write();
            else if (phase_ == Phase::Closing)
                sayGoodbye();
        });
    }

    void sayGoodbye() {
        stream_.async_close(websocket::close_code::going_away,
                            [this, self = shared_from_this()](ErrorCode) { abort(); });
    }

    websocket::stream<Transport, /*deflateSupported=*/false> stream_;
    boost::beast::flat_buffer buffer_;
    std::queue<Outgoing> unsent_;  ///< the first is being written
    std::size_t unsentBytes_ = 0;
    std::size_t spentBytes_ = 0;
    std::chrono::steady_clock::time_point budgetStart_ = std::chrono::steady_clock::now();
    Phase phase_ = Phase::Accepting;
    std::optional<Connection> connection_;
};

}  // namespace

void startLinkChannel(Site& site, Transport transport, const BeastRequest& upgrade) {
    std::make_shared<LinkChannel>(site, std::move(transport))->start(upgrade);
}

}  // namespace vantorra::server
