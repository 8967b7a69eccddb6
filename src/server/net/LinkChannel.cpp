#include "server/net/LinkChannel.h"

#include <algorithm>

#include <fmt/core.h>

#include "server/net/Frames.h"
#include "server/net/Lane.h"
#include "wire/Protocol.h"

namespace vantorra::server {
namespace {

namespace http = boost::beast::http;

/// What the read budget is given for.
constexpr std::chrono::seconds budgetPeriod{1};
/// Even the shortest message takes work.
constexpr std::size_t leastMessageCost = 128;
/// The only version of the WebSocket protocol that there is.
constexpr std::string_view linkVersion = "13";
/// A client's key is 16 random bytes in base64.
constexpr std::size_t clientKeyBytes = 24;

Outgoing frame(Opcode opcode, std::string_view payload) {
    return std::make_shared<const std::string>(std::string(FrameHead(opcode, payload.size()).view()) +
                                               std::string(payload));
}

class LinkChannel final : public Channel, private LaneEnd {
public:
    LinkChannel(Site& site, Transport transport, Admissions::Ticket ticket)
        : Channel(site, transport.get_executor(), std::move(ticket)),
          transport_(std::move(transport)),
          reader_(wire::clientMessageLimits.maxBytes) {}

    ~LinkChannel() override {
        if (tie_) site_.lane.close(std::move(tie_));
    }

    /// `alreadyRead` is what came in behind the request.
    void start(const BeastRequest& upgrade, std::string_view alreadyRead) {
        transport_.startLink(weak_from_this());
        // Before any refusal too, so that it is this channel that a shedding closes while it lingers.
        offerToShed();
        const std::string_view key = upgrade[http::field::sec_websocket_key];
        if (upgrade[http::field::sec_websocket_version] != linkVersion)
            return refuse("426 Upgrade Required", fmt::format("Sec-WebSocket-Version: {}\r\n", linkVersion));
        if (key.size() != clientKeyBytes) return refuse("400 Bad Request", {});
        // Refused before the core or a link's state has cost anything: the address has its share of strangers.
        if (!ticket_.becomeStranger()) return refuse("429 Too Many Requests", {});
        transport_.send({}, std::make_shared<const std::string>(fmt::format(
                                "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                                "Sec-WebSocket-Accept: {}\r\n\r\n",
                                acceptKey(key))));
        phase_ = Phase::Open;
        tie_ = site_.lane.open(
            std::shared_ptr<LaneEnd>(shared_from_this(), static_cast<LaneEnd*>(this)), ticket_.address(),
            [&admissions = site_.admissions, place = ticket_.place()] { admissions.signedIn(place); });
        pending_.assign(alreadyRead);
        if (takeIn({})) read();
    }

    void stop() override { close(); }

private:
    enum class Phase { Opening, Open, Closing, Aborted };

    /// From the core. The frame goes to the socket at once; the queue keeps only what it does not take.
    void send(const Outgoing& message) override {
        if (phase_ != Phase::Open) return;
        if (transport_.unsentBytes() > site_.limits.maxUnsentBytes) return abort();
        transport_.send(FrameHead(Opcode::Text, message->size()).view(), message);
    }

    /// The goodbye is queued after what is still unsent; the client's answer then ends the link.
    void close() override { sayGoodbye(closeCode::goingAway); }

    /// The core has served what held the link back.
    void readOn() override {
        if (!heldForCore_) return;
        const auto self = std::exchange(heldForCore_, nullptr);
        if ((phase_ == Phase::Open || phase_ == Phase::Closing) && takeIn({})) read();
    }

    void abort() override {
        heldForCore_.reset();
        phase_ = Phase::Aborted;
        timer_.cancel();
        transport_.abort();
    }

    void refuse(std::string_view status, std::string_view headers) {
        transport_.send({}, std::make_shared<const std::string>(fmt::format(
                                "HTTP/1.1 {}\r\n{}Content-Length: 0\r\nConnection: close\r\n\r\n", status, headers)));
        linger();
    }

    void sayGoodbye(std::uint16_t code) {
        if (phase_ != Phase::Open) return;
        phase_ = Phase::Closing;
        setDeadline(closeLimit);
        transport_.send({}, frame(Opcode::Close, closePayload(code)));
    }

    /// Sends what is queued, and closes once the client has too.
    void linger() {
        phase_ = Phase::Closing;
        setDeadline(closeLimit);
        transport_.linger([this, self = shared_from_this()](ErrorCode) { abort(); });
    }

    void read() {
        for (;;) {
            ErrorCode error;
            bool isAll = false;
            const std::span<char> bytes = transport_.receive(error, isAll);
            if (error && error != asio::error::would_block) return abort();
            if (!error && !takeIn(bytes)) return;
            if (error || isAll)
                return transport_.awaitBytes([this, self = shared_from_this()](ErrorCode failed) {
                    if (failed) return abort();
                    if (phase_ == Phase::Open || phase_ == Phase::Closing) read();
                });
        }
    }

    /// Handles the whole frames of what is pending and `bytes`, and keeps the rest. False when reading is to stop.
    bool takeIn(std::span<char> bytes) {
        // The budget is a rate: a second's worth, counted afresh once that second is over.
        if (const auto now = site_.limits.now(); now >= budgetStart_ + budgetPeriod) {
            spentBytes_ = 0;
            budgetStart_ = now;
        }
        const bool isPending = !pending_.empty();
        if (isPending) {
            pending_.append(bytes.data(), bytes.size());
            bytes = pending_;
        }
        bool goesOn = true;
        while (goesOn && phase_ != Phase::Aborted) {
            std::size_t cost = 0;
            const auto event = reader_.next(bytes, cost);
            if (!event) break;
            spentBytes_ += std::max(cost, leastMessageCost);
            if ((event->isControl() || phase_ == Phase::Closing) &&
                spentBytes_ >= 2 * site_.limits.incomingBytesPerSecond) {
                // Control frames do not wait for the budget, as a message does, nor does a closing link read on to its
                // goodbye: one who floods with them is dropped.
                abort();
                break;
            }
            goesOn = handle(*event);
            // A closing link is read on to its goodbye without a pause, whose timer would take the deadline's place.
            if (goesOn && phase_ == Phase::Open && !event->isControl() &&
                spentBytes_ >= site_.limits.incomingBytesPerSecond) {
                pauseUntilTheSecondIsOver();
                goesOn = false;
            }
        }
        // The thread's buffer is read into again by the next link, so what is left of a frame is copied out.
        if (isPending) {
            pending_.erase(0, pending_.size() - bytes.size());
            if (pending_.empty()) pending_.shrink_to_fit();  // an idle link holds no buffer
        } else {
            pending_.assign(bytes.data(), bytes.size());
        }
        return goesOn && phase_ != Phase::Aborted;
    }

    bool handle(const FrameReader::Event& event) {
        using Kind = FrameReader::Event::Kind;
        switch (event.kind) {
            case Kind::Message:
                if (phase_ != Phase::Open || site_.lane.pass(tie_, event.payload)) return true;
                // Nothing else waits for the link meanwhile, so it holds itself until the core tells it.
                heldForCore_ = std::static_pointer_cast<LinkChannel>(shared_from_this());
                return false;
            case Kind::Pong: return true;
            case Kind::Ping:
                // One who pings and never reads is dropped, as one who never reads the core's frames is.
                if (transport_.unsentBytes() > site_.limits.maxUnsentBytes) {
                    abort();
                    return false;
                }
                if (phase_ == Phase::Open)
                    transport_.send(FrameHead(Opcode::Pong, event.payload.size()).view(),
                                    std::make_shared<const std::string>(event.payload));
                return true;
            case Kind::Close:
                // His goodbye, or his answer to ours.
                if (phase_ == Phase::Open)
                    transport_.send({}, frame(Opcode::Close, event.code ? closePayload(event.code) : ""));
                linger();
                return false;
            case Kind::Failed:
                sayGoodbye(event.code);
                linger();
                return false;
        }
        return false;
    }

    void pauseUntilTheSecondIsOver() {
        const auto now = site_.limits.now();
        spentBytes_ = 0;
        budgetStart_ = std::max(budgetStart_ + budgetPeriod, now);
        timer_.expires_after(budgetStart_ - now);
        timer_.async_wait([this, self = shared_from_this()](ErrorCode) {
            if (phase_ == Phase::Open && takeIn({})) read();
        });
    }

    Transport transport_;
    FrameReader reader_;
    std::string pending_;  ///< bytes that came in, but do not make a whole frame yet
    std::size_t spentBytes_ = 0;
    std::chrono::steady_clock::time_point budgetStart_ = site_.limits.now();
    Phase phase_ = Phase::Opening;
    std::shared_ptr<LinkTie> tie_;              ///< from the opening on
    std::shared_ptr<LinkChannel> heldForCore_;  ///< itself, while its messages wait for the core
};

}  // namespace

void startLinkChannel(Site& site, Transport transport, Admissions::Ticket ticket, const BeastRequest& upgrade,
                      std::string_view alreadyRead) {
    std::make_shared<LinkChannel>(site, std::move(transport), std::move(ticket))->start(upgrade, alreadyRead);
}

}  // namespace vantorra::server
