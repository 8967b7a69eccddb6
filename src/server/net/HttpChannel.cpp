/*
 * Takes a connection from its handshake through one request after another: head, body, answer, and
 * back to the next head. Each step's handler holds the channel and starts the next step, so the
 * channel goes away once a step starts none. One timer is set anew from step to step and rests
 * while an answer is being worked out. A WebSocket upgrade instead hands the socket and the ticket
 * to a link channel.
 */
#include <optional>

#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>
#include <boost/beast/websocket/rfc6455.hpp>

#include "server/net/LinkChannel.h"
#include "wire/Backend.h"
#include "wire/Json.h"
#include "wire/Protocol.h"

namespace vantorra::server {
namespace {

namespace http = boost::beast::http;

/// For a request's head to come in, and for its answer to go out.
constexpr std::chrono::seconds stepLimit{30};
/// A body has this long, and a second more for each `slowestBodyBytesPerSecond`: a large one that never ends holds
/// its bytes no longer than a slow phone needs to send it.
constexpr std::chrono::seconds bodyLimit{5};
constexpr std::size_t slowestBodyBytesPerSecond = 32 * 1024;

// Rounds up to whole seconds: 100,000 bytes get 4 seconds on top of the 5, and a single byte gets
// one.
std::chrono::seconds bodyLimitFor(std::size_t bytes) {
    return bodyLimit + std::chrono::seconds((bytes + slowestBodyBytesPerSecond - 1) / slowestBodyBytesPerSecond);
}

// A header the client did not send comes out empty.
wire::HttpRequest toWire(BeastRequest request, std::string peerAddress) {
    return {.method = request.method_string(),
            .url = request.target(),
            .authorization = request[http::field::authorization],
            .contentType = request[http::field::content_type],
            .body = std::move(request.body()),
            .peerAddress = std::move(peerAddress)};
}

/// As the backend says it when its own queue is full.
wire::HttpResponse busyAnswer() {
    return {wire::status::unavailable, std::string(wire::jsonContentType),
            wire::toJson(wire::Value::Object{{"error", wire::error::serviceUnavailable},
                                             {"message", "The server is too busy."}})};
}

class HttpChannel final : public Channel {
public:
    // The base is built first, so the executor is read before the transport is moved from.
    HttpChannel(Site& site, Transport transport, Admissions::Ticket ticket)
        : Channel(site, transport.get_executor(), std::move(ticket)), transport_(std::move(transport)) {}

    void start() {
        offerToShed();
        setDeadline(site_.limits.handshakeLimit);
        transport_.handshake(ticket_.address(), [this, self = shared_from_this()](ErrorCode error) {
            if (!error) read();
        });
    }

    void stop() override {
        isStopping_ = true;
        // With a request being answered, the answer may still go out until the deadline; otherwise
        // nothing is owed and the socket is dropped at once.
        isAnswering_ ? setDeadline(closeLimit) : abort();
    }

private:
    void abort() override { transport_.abort(); }

    void read() {
        isAnswering_ = false;
        setDeadline(stepLimit);
        // A parser serves one message only, so each request gets a new one. `buffer_` stays, as it
        // may already hold the start of the next request.
        parser_.emplace();
        parser_->header_limit(wire::maxHttpHeaderBytes);
        parser_->body_limit(wire::maxHttpBodyBytes);
        http::async_read_header(transport_, buffer_, *parser_,
                                [this, self = shared_from_this()](ErrorCode error, std::size_t) {
                                    if (isStopping_) return;
                                    error ? refuse(error) : readBody();
                                });
    }

    /// The body's bytes are held for it from its head on, so that bodies that never end cannot fill the memory.
    void readBody() {
        // A request without a body is complete with its head and needs no hold.
        if (parser_->is_done()) return serve(parser_->release());
        // A body in chunks may grow to the limit.
        const auto bytes = static_cast<std::size_t>(parser_->content_length().value_or(wire::maxHttpBodyBytes));
        auto hold = site_.admissions.holdBody(ticket_, bytes);
        // The body stays unread, so the connection cannot go on: its bytes would be taken for the
        // next request.
        if (!hold) return write(busyAnswer(), false);
        setDeadline(bodyLimitFor(bytes));
        http::async_read(transport_, buffer_, *parser_,
                         [this, self = shared_from_this(), held = std::move(*hold)](ErrorCode error, std::size_t) {
                             // `held` lives in this handler, so the hold lasts as long as the read
                             // does, whether that succeeds or fails.
                             if (isStopping_) return;
                             error ? refuse(error) : serve(parser_->release());
                         });
    }

    void refuse(ErrorCode error) {
        // Only errors of the HTTP parser get an answer. After a failure of the socket, or a client
        // that closed between requests, returning starts nothing more and lets the channel go.
        const bool isBadHttp = error.category() == make_error_code(http::error::bad_method).category();
        if (!isBadHttp || error == http::error::end_of_stream) return;
        const bool isTooLarge = error == http::error::body_limit || error == http::error::header_limit;
        write({isTooLarge ? wire::status::payloadTooLarge : wire::status::badRequest, "text/plain", error.message()},
              false);
    }

    void serve(BeastRequest request) {
        // What was read beyond the request goes along, since the client's first frames may already
        // be in it.
        if (boost::beast::websocket::is_upgrade(request) && std::string_view(request.target()) == wire::linkPath)
            return startLinkChannel(site_, std::move(transport_), std::move(ticket_), request,
                                    {static_cast<const char*>(buffer_.data().data()), buffer_.size()});
        isAnswering_ = true;
        // No deadline runs while the answer is awaited, unless `stop` sets one; `write` sets the
        // next.
        timer_.cancel();
        // An answer to HEAD has a body here too, which must not be taken for the next answer.
        const bool keepAlive = request.keep_alive() && request.method() != http::verb::head;
        site_.answer(toWire(std::move(request), ticket_.address()),
                     [this, self = shared_from_this(), keepAlive](wire::HttpResponse answer) {
                         write(std::move(answer), keepAlive);
                     });
    }

    void write(wire::HttpResponse answer, bool keepAlive) {
        // A member rather than a local, because the asynchronous write reads from it until it
        // completes.
        response_ = {};
        response_.result(static_cast<unsigned>(answer.status));
        if (!answer.contentType.empty()) response_.set(http::field::content_type, answer.contentType);
        response_.keep_alive(keepAlive && !isStopping_);
        response_.body() = std::move(answer.body);
        response_.prepare_payload();
        setDeadline(isStopping_ ? closeLimit : stepLimit);
        http::async_write(transport_, response_, [this, self = shared_from_this()](ErrorCode error, std::size_t) {
            if (error) return;
            // Asked again because `stop` may have come during the write, after the head had
            // already promised to keep the connection.
            if (response_.keep_alive() && !isStopping_) return read();
            setDeadline(closeLimit);
            transport_.linger([self](ErrorCode) {});
        });
    }

    Transport transport_;
    boost::beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    http::response<http::string_body> response_;
    // True from handing a request over until the next `read`, so it covers the writing of the
    // answer too.
    bool isAnswering_ = false;
    bool isStopping_ = false;
};

}  // namespace

void startHttpChannel(Site& site, Transport transport, Admissions::Ticket ticket) {
    // Started only once a `shared_ptr` owns it, as `start` needs `shared_from_this`; from then on
    // the pending operations alone keep it.
    std::make_shared<HttpChannel>(site, std::move(transport), std::move(ticket))->start();
}

}  // namespace vantorra::server
