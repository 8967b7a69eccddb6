#include "server/net/LinkChannel.h"

#include <algorithm>
#include <array>
#include <optional>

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
/// Beast writes only control frames here, which need no buffer of their own: this is its least.
constexpr std::size_t beastWriteBufferBytes = 8;

/// The head of a final, unmasked text frame of `size` bytes, as a server sends it.
class TextFrameHead {
public:
    explicit TextFrameHead(std::size_t size) {
        constexpr std::uint8_t finalText = 0x81;
        constexpr std::size_t shortest = 126, twoBytes = 65536;
        bytes_[0] = static_cast<char>(finalText);
        const std::size_t lengthBytes = size < shortest ? 0 : size < twoBytes ? 2 : 8;
        bytes_[1] = static_cast<char>(lengthBytes == 0 ? size : lengthBytes == 2 ? 126 : 127);
        for (std::size_t i = 0; i < lengthBytes; ++i)
            bytes_[2 + i] = static_cast<char>(size >> (8 * (lengthBytes - 1 - i)));
        size_ = 2 + lengthBytes;
    }

    std::string_view view() const { return {bytes_.data(), size_}; }

private:
    std::array<char, 10> bytes_{};
    std::size_t size_ = 0;
};

class LinkChannel final : public Channel, private Peer {
public:
    LinkChannel(Site& site, Transport transport)
        : Channel(site, transport.get_executor()), stream_(std::move(transport)) {
        stream_.read_message_max(wire::clientMessageLimits.maxBytes);
        stream_.auto_fragment(false);
        stream_.write_buffer_bytes(beastWriteBufferBytes);
    }

    void start(const BeastRequest& upgrade) {
        setDeadline(closeLimit);
        stream_.async_accept(upgrade, [this, self = shared_from_this()](ErrorCode error) {
            if (error || phase_ != Phase::Accepting) return;
            timer_.cancel();
            phase_ = Phase::Open;
            stream_.next_layer().queueWrites(weak_from_this());
            connection_.emplace(site_.core, static_cast<Peer&>(*this));
            read();
        });
    }

    void stop() override { phase_ == Phase::Accepting ? abort() : close(); }

private:
    enum class Phase { Accepting, Open, Closing, Aborted };

    /// The frame goes to the socket at once; the queue keeps only what it does not take.
    void send(const Outgoing& message) override {
        if (phase_ != Phase::Open) return;
        Transport& transport = stream_.next_layer();
        if (transport.unsentBytes() > site_.limits.maxUnsentBytes) return abort();
        transport.send(TextFrameHead(message->size()).view(), message);
    }

    /// The goodbye is queued after what is still unsent.
    void close() override {
        if (phase_ != Phase::Open) return;
        phase_ = Phase::Closing;
        setDeadline(closeLimit);
        sayGoodbye();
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

    void sayGoodbye() {
        stream_.async_close(websocket::close_code::going_away,
                            [this, self = shared_from_this()](ErrorCode) { abort(); });
    }

    websocket::stream<Transport, /*deflateSupported=*/false> stream_;
    boost::beast::flat_buffer buffer_;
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
