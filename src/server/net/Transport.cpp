#include "server/net/Transport.h"

#include <algorithm>
#include <array>

#include <boost/asio/ssl/stream.hpp>

namespace vantorra::server {
namespace {

constexpr std::size_t maxRecordBytes = 16 * 1024;

}  // namespace

struct Transport::Tls {
    Tls(Socket socket, asio::ssl::context& context) : stream(std::move(socket), context) {}

    asio::ssl::stream<Socket> stream;
    /// A frame's header and its payload, joined so that they go out as one record.
    std::string record;
};

Transport::Transport(Socket socket, asio::ssl::context* tls) : plain_(std::move(socket)) {
    ErrorCode ignored;
    plain_.set_option(asio::ip::tcp::no_delay(true), ignored);
    if (tls) tls_ = std::make_unique<Tls>(std::move(plain_), *tls);
}

Transport::Transport(Transport&&) noexcept = default;
Transport::~Transport() = default;

void Transport::handshake(Done done) {
    if (tls_)
        tls_->stream.async_handshake(asio::ssl::stream_base::server, std::move(done));
    else
        done({});
}

void Transport::linger(Done done) {
    ErrorCode ignored;
    socket().shutdown(Socket::shutdown_send, ignored);
    drain(std::move(done));
}

void Transport::abort() {
    ErrorCode ignored;
    socket().close(ignored);
}

std::string Transport::peerAddress() {
    ErrorCode error;
    const auto endpoint = socket().remote_endpoint(error);
    return error ? std::string() : endpoint.address().to_string();
}

Socket& Transport::socket() {
    return tls_ ? tls_->stream.next_layer() : plain_;
}

void Transport::drain(Done done) {
    // What is read here is thrown away, so every link that closes on this thread can share one buffer.
    thread_local std::array<char, 4096> scrap;
    socket().async_read_some(asio::buffer(scrap), [this, done = std::move(done)](ErrorCode error, std::size_t) {
        if (!error) return drain(done);
        abort();
        done({});
    });
}

void Transport::readTls(asio::mutable_buffer buffer, Transferred done) {
    tls_->stream.async_read_some(buffer, std::move(done));
}

asio::mutable_buffer Transport::prepareRecord(std::size_t size) {
    tls_->record.resize(std::min(size, maxRecordBytes));
    return asio::buffer(tls_->record);
}

void Transport::writeRecord(Transferred done) {
    tls_->stream.async_write_some(asio::buffer(tls_->record), std::move(done));
}

}  // namespace vantorra::server
