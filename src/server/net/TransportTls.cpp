#include <boost/asio/ssl/context.hpp>

#include "server/net/HandshakeBurst.h"
#include "server/net/HandshakeTurns.h"
#include "server/net/Transport.h"

namespace vantorra::server {
namespace {

/// What a thread's TLS links hand their library to seal, which copies it before it returns.
std::span<char> threadRecord() {
    thread_local std::array<char, Transport::maxRecordBytes> record;
    return record;
}

ErrorCode errorOf(TlsSession::Step step) {
    return step == TlsSession::Step::Ended ? ErrorCode(asio::error::eof) : ErrorCode(asio::error::connection_reset);
}

}  // namespace

Transport::Transport(Socket socket, asio::ssl::context* tls) : socket_(std::move(socket)) {
    ErrorCode ignored;
    socket_.set_option(asio::ip::tcp::no_delay(true), ignored);
    if (tls) tls_ = std::make_unique<TlsSession>(*tls->native_handle(), socket_.native_handle());
}

void Transport::flushTls() {
    // As many queued frames as a record holds go out in one: a backed-up link catches up in few writes.
    while (!unsent_.empty()) {
        const std::size_t size = retryBytes_ > 0 ? retryBytes_ : std::min(unsentBytes_, maxRecordBytes);
        const std::span<char> record = threadRecord().first(size);
        gather(record);
        const TlsSession::Step step = tls_->write(record);
        if (step == TlsSession::Step::Done) {
            retryBytes_ = 0;
            consume(size);
            continue;
        }
        retryBytes_ = size;
        isWaiting_ = true;
        return awaitTls(step, [this, owner = owner_.lock()](ErrorCode error) {
            isWaiting_ = false;
            // Aborted meanwhile, its queue dropped.
            if (isBroken_) return;
            error ? fail() : flush();
        });
    }
}

void Transport::gather(std::span<char> into) {
    std::size_t skip = unsent_.front().sent;
    for (std::size_t i = 0; !into.empty(); ++i) {
        const Piece& piece = unsent_[i];
        for (const std::string_view part :
             {std::string_view(piece.head.data(), piece.headBytes), std::string_view(*piece.body)}) {
            const std::size_t skipped = std::min(skip, part.size());
            skip -= skipped;
            const std::size_t size = std::min(part.size() - skipped, into.size());
            std::copy_n(part.data() + skipped, size, into.data());
            into = into.subspan(size);
        }
    }
}

void Transport::awaitTls(TlsSession::Step step, Done done) {
    if (step == TlsSession::Step::WantsRead || step == TlsSession::Step::WantsWrite)
        return socket_.async_wait(step == TlsSession::Step::WantsRead ? Socket::wait_read : Socket::wait_write,
                                  std::move(done));
    asio::post(get_executor(), [done = std::move(done), error = errorOf(step)] { done(error); });
}

void Transport::startTls(const std::string& address, Done done) {
    auto place = tls_->begin(address);
    if (!place) {
        // Refused with no word, before any TLS is made for it.
        abort();
        return asio::post(get_executor(), [done = std::move(done)] { done(asio::error::connection_refused); });
    }
    // Counted for as long as a handler of the handshake lives, however it ends.
    done = [done = std::move(done), place = std::make_shared<HandshakeShares::Place>(std::move(*place)),
            underWay = std::make_shared<HandshakeUnderWay>()](ErrorCode error) { done(error); };
    handshakeTls(address, std::move(done));
}

void Transport::handshakeTls(const std::string& address, Done done) {
    // Each step in its address's turn, so that a burst of handshakes leaves room for the established links between
    // steps, and a burst from a few addresses for the handshakes of others.
    HandshakeTurns::take(get_executor(), address, [this, address, done = std::move(done)] {
        const TlsSession::Step step = socket_.is_open() ? tls_->handshake() : TlsSession::Step::Failed;
        if (step != TlsSession::Step::Done)
            return awaitTls(
                step, [this, address, done](ErrorCode error) { error ? done(error) : handshakeTls(address, done); });
        done({});
    });
}

void Transport::readTls(asio::mutable_buffer buffer, Transferred done, bool isFirst) {
    std::size_t size = 0;
    const TlsSession::Step step = socket_.is_open()
                                      ? tls_->read({static_cast<char*>(buffer.data()), buffer.size()}, size)
                                      : TlsSession::Step::Failed;
    if (step != TlsSession::Step::Done)
        return awaitTls(step, [this, buffer, done = std::move(done)](ErrorCode error) {
            error ? done(error, 0) : readTls(buffer, done, false);
        });
    if (!isFirst) return done({}, size);
    asio::post(get_executor(), [done = std::move(done), size] { done({}, size); });
}

void Transport::writeTls(Fill fill, std::size_t size, Transferred done, bool isFirst) {
    // Filled again on every try: the record buffer is the thread's.
    const std::span<char> record = threadRecord().first(size);
    fill(record);
    const TlsSession::Step step = socket_.is_open() ? tls_->write(record) : TlsSession::Step::Failed;
    if (step != TlsSession::Step::Done)
        return awaitTls(step, [this, fill = std::move(fill), size, done = std::move(done)](ErrorCode error) {
            error ? done(error, 0) : writeTls(fill, size, done, false);
        });
    if (!isFirst) return done({}, size);
    asio::post(get_executor(), [done = std::move(done), size] { done({}, size); });
}

std::span<char> Transport::receiveTls(std::span<char> input, ErrorCode& error) {
    isReadWaitingToWrite_ = false;
    if (!socket_.is_open()) {
        error = asio::error::bad_descriptor;
        return {};
    }
    std::size_t size = 0;
    const TlsSession::Step step = tls_->read(input, size);
    if (step == TlsSession::Step::Done) return input.first(size);
    isReadWaitingToWrite_ = step == TlsSession::Step::WantsWrite;
    const bool isWaiting = step == TlsSession::Step::WantsRead || step == TlsSession::Step::WantsWrite;
    error = isWaiting ? ErrorCode(asio::error::would_block) : errorOf(step);
    return {};
}

}  // namespace vantorra::server
