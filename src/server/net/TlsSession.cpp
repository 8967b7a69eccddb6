#include "server/net/TlsSession.h"

#include <cerrno>
#include <cstdint>
#include <string_view>

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <sys/socket.h>

namespace vantorra::server {
namespace {

constexpr const char* tls12Suites =
    "ECDHE-ECDSA-AES128-GCM-SHA256:ECDHE-RSA-AES128-GCM-SHA256:ECDHE-ECDSA-AES256-GCM-SHA384:"
    "ECDHE-RSA-AES256-GCM-SHA384:ECDHE-ECDSA-CHACHA20-POLY1305:ECDHE-RSA-CHACHA20-POLY1305";
constexpr const char* tls13Suites = "TLS_AES_128_GCM_SHA256:TLS_AES_256_GCM_SHA384:TLS_CHACHA20_POLY1305_SHA256";

int socketOf(BIO* bio) {
    return static_cast<int>(reinterpret_cast<std::intptr_t>(BIO_get_data(bio)));
}

/// Without a signal when the other end has gone: the library's own socket writes would raise SIGPIPE.
int sendBytes(BIO* bio, const char* data, int size) {
    BIO_clear_retry_flags(bio);
    for (;;) {
        const ssize_t sent = ::send(socketOf(bio), data, static_cast<std::size_t>(size), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (sent >= 0) return static_cast<int>(sent);
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) BIO_set_retry_write(bio);
        return -1;
    }
}

int receiveBytes(BIO* bio, char* data, int size) {
    BIO_clear_retry_flags(bio);
    for (;;) {
        const ssize_t taken = ::recv(socketOf(bio), data, static_cast<std::size_t>(size), MSG_DONTWAIT);
        if (taken >= 0) return static_cast<int>(taken);
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) BIO_set_retry_read(bio);
        return -1;
    }
}

long controlSocket(BIO*, int command, long, void*) {
    return command == BIO_CTRL_FLUSH ? 1 : 0;
}

int startSocket(BIO* bio) {
    BIO_set_init(bio, 1);
    return 1;
}

/// Where a context keeps its `HandshakeShares`, which lives as long as the context does.
int sharesIndex() {
    static const int index = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr,
                                                      [](void*, void* shares, CRYPTO_EX_DATA*, int, long, void*) {
                                                          delete static_cast<std::shared_ptr<HandshakeShares>*>(shares);
                                                      });
    return index;
}

/// Where a connection keeps the `Secrets` of its handshake.
int secretsIndex() {
    static const int index = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
    return index;
}

/// Keeps the two traffic secrets that the records after the handshake are sealed under; the library tells every
/// secret of the handshake this way, and the others are left alone. Nothing is written anywhere.
void tellSecret(const SSL* tls, const char* line) {
    auto* const secrets = static_cast<TlsSession::Secrets*>(SSL_get_ex_data(tls, secretsIndex()));
    if (!secrets) return;
    // A label, the client's random value and the secret, in hexadecimal.
    const std::string_view text(line);
    const std::string_view label = text.substr(0, text.find(' '));
    const bool isClients = label == "CLIENT_TRAFFIC_SECRET_0";
    if (!isClients && label != "SERVER_TRAFFIC_SECRET_0") return;
    auto& into = isClients ? secrets->client : secrets->server;
    std::size_t& bytes = isClients ? secrets->clientBytes : secrets->serverBytes;
    const std::string_view hex = text.substr(text.rfind(' ') + 1);
    bytes = 0;
    if (hex.size() % 2 != 0 || hex.size() / 2 > into.size()) return;
    const auto digit = [](char c) {
        return c >= '0' && c <= '9'   ? c - '0'
               : c >= 'a' && c <= 'f' ? c - 'a' + 10
               : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                      : -1;
    };
    for (std::size_t i = 0; i < hex.size() / 2; ++i) {
        const int high = digit(hex[2 * i]);
        const int low = digit(hex[2 * i + 1]);
        if (high < 0 || low < 0) return;
        into[i] = static_cast<unsigned char>(high << 4 | low);
    }
    bytes = hex.size() / 2;
}

/// Made once for the process, and never changed after.
const BIO_METHOD* socketMethod() {
    static BIO_METHOD* const method = [] {
        BIO_METHOD* made = BIO_meth_new(BIO_get_new_index() | BIO_TYPE_SOURCE_SINK, "vantorra socket");
        BIO_meth_set_write(made, sendBytes);
        BIO_meth_set_read(made, receiveBytes);
        BIO_meth_set_ctrl(made, controlSocket);
        BIO_meth_set_create(made, startSocket);
        return made;
    }();
    return method;
}

}  // namespace

void TlsSession::configure(SSL_CTX& context, const LinkLimits& limits) {
    SSL_CTX_set_min_proto_version(&context, TLS1_2_VERSION);
    // Forward-secret key exchange and authenticated encryption only; TLS 1.3 knows no other kind.
    SSL_CTX_set_cipher_list(&context, tls12Suites);
    SSL_CTX_set_ciphersuites(&context, tls13Suites);
    SSL_CTX_set_options(&context, SSL_OP_CIPHER_SERVER_PREFERENCE | SSL_OP_NO_RENEGOTIATION);
    // An idle link then holds no record buffers, which are most of what it costs.
    SSL_CTX_set_mode(&context, SSL_MODE_RELEASE_BUFFERS);
    SSL_CTX_set_num_tickets(&context, 0);
    SSL_CTX_set_keylog_callback(&context, tellSecret);
    SSL_CTX_set_ex_data(&context, sharesIndex(),
                        new std::shared_ptr<HandshakeShares>(
                            std::make_shared<HandshakeShares>(limits.handshakesPerAddress, limits.handshakesInAll)));
}

void TlsSession::Free::operator()(SSL* tls) const {
    SSL_free(tls);
}

TlsSession::Secrets::~Secrets() {
    OPENSSL_cleanse(client.data(), client.size());
    OPENSSL_cleanse(server.data(), server.size());
}

TlsSession::TlsSession(SSL_CTX& context, int socket, std::uint64_t keyRecords)
    : context_(&context), socket_(socket), keyRecords_(keyRecords) {}

std::optional<HandshakeShares::Place> TlsSession::begin(const std::string& address) {
    const auto* const shares =
        static_cast<std::shared_ptr<HandshakeShares>*>(SSL_CTX_get_ex_data(context_, sharesIndex()));
    std::optional<HandshakeShares::Place> place = HandshakeShares::take(*shares, address);
    if (!place) return place;
    tls_.reset(SSL_new(context_));
    if (!tls_) return std::nullopt;
    secrets_ = std::make_unique<Secrets>();
    SSL_set_ex_data(tls_.get(), secretsIndex(), secrets_.get());
    BIO* const bio = BIO_new(socketMethod());
    BIO_set_data(bio, reinterpret_cast<void*>(static_cast<std::intptr_t>(socket_)));
    SSL_set_bio(tls_.get(), bio, bio);
    SSL_set_accept_state(tls_.get());
    // A write that waits is asked again from a buffer that the thread's links share.
    SSL_set_mode(tls_.get(), SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
    return place;
}

TlsSession::Step TlsSession::handshake() {
    if (records_) return Step::Done;
    if (!tls_) return Step::Failed;
    // The thread's queue of errors would otherwise speak of another connection.
    ERR_clear_error();
    const Step step = outcome(SSL_do_handshake(tls_.get()));
    if (step == Step::Done) takeRecords();
    return step;
}

void TlsSession::takeRecords() {
    const std::unique_ptr<Secrets> secrets = std::move(secrets_);
    SSL_set_ex_data(tls_.get(), secretsIndex(), nullptr);
    // Only when the library holds nothing of what comes after the handshake; otherwise it keeps the connection.
    if (!secrets || SSL_version(tls_.get()) != TLS1_3_VERSION || SSL_has_pending(tls_.get()) ||
        SSL_get_num_tickets(tls_.get()) != 0)
        return;
    const SSL_CIPHER* const cipher = SSL_get_current_cipher(tls_.get());
    const std::optional<TlsSuite> suite = cipher ? tlsSuiteOf(SSL_CIPHER_get_id(cipher)) : std::nullopt;
    if (!suite) return;
    std::optional<TlsKeys> reading = TlsKeys::make(*suite, std::span(secrets->client).first(secrets->clientBytes));
    std::optional<TlsKeys> writing = TlsKeys::make(*suite, std::span(secrets->server).first(secrets->serverBytes));
    if (!reading || !writing) return;
    records_ = std::make_unique<TlsRecords>(socket_, std::move(*reading), std::move(*writing), keyRecords_);
    tls_.reset();
}

TlsSession::Step TlsSession::read(std::span<char> into, std::size_t& taken) {
    taken = 0;
    // As on a socket, nothing is read or written at once, where the library would report a fault.
    if (into.empty()) return Step::Done;
    if (records_) return records_->read(into, taken);
    if (!tls_) return Step::Failed;
    ERR_clear_error();
    return outcome(SSL_read_ex(tls_.get(), into.data(), into.size(), &taken));
}

TlsSession::Step TlsSession::write(std::span<const char> bytes) {
    std::size_t written = 0;
    if (bytes.empty()) return Step::Done;
    if (records_) return records_->write(bytes);
    if (!tls_) return Step::Failed;
    ERR_clear_error();
    return outcome(SSL_write_ex(tls_.get(), bytes.data(), bytes.size(), &written));
}

TlsSession::Step TlsSession::outcome(int result) {
    if (result == 1) return Step::Done;
    switch (SSL_get_error(tls_.get(), result)) {
        case SSL_ERROR_WANT_READ: return Step::WantsRead;
        case SSL_ERROR_WANT_WRITE: return Step::WantsWrite;
        case SSL_ERROR_ZERO_RETURN: return Step::Ended;
        default: return Step::Failed;
    }
}

}  // namespace vantorra::server
