#include "server/net/TlsRecords.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <memory>

#include <openssl/evp.h>
#include <sys/socket.h>

namespace vantorra::server {
namespace {

constexpr std::size_t headerBytes = 5;
/// A record's content type, its one byte of padding-free overhead inside the seal.
constexpr std::size_t typeBytes = 1;
constexpr std::size_t maxSealedBytes = TlsRecords::maxPlainBytes + 256;
constexpr std::size_t minSealedBytes = typeBytes + TlsKeys::tagBytes;
constexpr std::size_t maxRecordBytes = headerBytes + maxSealedBytes;

enum ContentType : unsigned char { alertType = 21, handshakeType = 22, applicationDataType = 23 };
constexpr unsigned char keyUpdateMessage = 24;
constexpr std::size_t handshakeHeaderBytes = 4;
constexpr unsigned char closeNotify = 0;
enum KeyUpdateRequest : char { updateNotRequested = 0, updateRequested = 1 };

const EVP_CIPHER* cipherOf(TlsSuite suite) {
    switch (suite) {
        case TlsSuite::Aes128Gcm: return EVP_aes_128_gcm();
        case TlsSuite::Aes256Gcm: return EVP_aes_256_gcm();
        case TlsSuite::ChaCha20Poly1305: return EVP_chacha20_poly1305();
    }
    return nullptr;
}

/// A context of the thread's for each suite and direction, given each record's key and nonce in turn.
EVP_CIPHER_CTX* threadCipher(TlsSuite suite, bool isSealing) {
    struct Free {
        void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
    };
    constexpr std::size_t suites = 3;
    thread_local std::array<std::unique_ptr<EVP_CIPHER_CTX, Free>, 2 * suites> contexts;
    auto& context = contexts[2 * static_cast<std::size_t>(suite) + (isSealing ? 1 : 0)];
    if (!context) {
        context.reset(EVP_CIPHER_CTX_new());
        if (context && EVP_CipherInit_ex2(context.get(), cipherOf(suite), nullptr, nullptr, isSealing, nullptr) != 1)
            context.reset();
    }
    return context.get();
}

/// Starts a record's seal or its opening, the record's header being the data that is authenticated beside it.
EVP_CIPHER_CTX* startCipher(TlsKeys& keys, bool isSealing, std::span<const char> header) {
    EVP_CIPHER_CTX* const context = threadCipher(keys.suite(), isSealing);
    const auto nonce = keys.takeNonce();
    int size = 0;
    if (!context || EVP_CipherInit_ex2(context, nullptr, keys.key().data(), nonce.data(), isSealing, nullptr) != 1 ||
        EVP_CipherUpdate(context, nullptr, &size, reinterpret_cast<const unsigned char*>(header.data()),
                         static_cast<int>(header.size())) != 1)
        return nullptr;
    return context;
}

std::size_t lengthOf(std::span<const char> header) {
    return std::size_t{static_cast<unsigned char>(header[3])} << 8 | static_cast<unsigned char>(header[4]);
}

std::span<char> threadInput() {
    // Room for a record that has partly come and for the rest of it at once.
    thread_local std::array<char, 2 * maxRecordBytes> input;
    return input;
}

std::span<char> threadOutput() {
    // A key update's record and one of data.
    thread_local std::array<char, 2 * maxRecordBytes> output;
    return output;
}

void release(std::string& bytes) {
    std::string().swap(bytes);
}

}  // namespace

TlsStep TlsRecords::read(std::span<char> into, std::size_t& taken) {
    taken = 0;
    if (into.empty()) return TlsStep::Done;
    if (hasFailed_) return TlsStep::Failed;
    if (openedTaken_ < opened_.size()) {
        taken = std::min(into.size(), opened_.size() - openedTaken_);
        std::copy_n(opened_.data() + openedTaken_, taken, into.data());
        openedTaken_ += taken;
        if (openedTaken_ == opened_.size()) {
            release(opened_);
            openedTaken_ = 0;
        }
        return TlsStep::Done;
    }
    const std::span<char> input = threadInput();
    std::size_t held = incoming_.size();
    std::copy(incoming_.begin(), incoming_.end(), input.begin());
    release(incoming_);
    for (;;) {
        const std::size_t opened = openAll(input.first(held), into, taken);
        // What came whole before a fault is still told; the next read tells the fault.
        if (hasFailed_) return taken > 0 ? TlsStep::Done : TlsStep::Failed;
        std::memmove(input.data(), input.data() + opened, held - opened);
        held -= opened;
        if (taken > 0 || hasEnded_) break;
        const ssize_t size = ::recv(socket_, input.data() + held, input.size() - held, MSG_DONTWAIT);
        if (size > 0) {
            held += static_cast<std::size_t>(size);
            continue;
        }
        if (size < 0 && errno == EINTR) continue;
        if (size < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            incoming_.assign(input.data(), held);
            return TlsStep::WantsRead;
        }
        // Gone without its closing alert, or failed: what it sent may have been cut short.
        return fail();
    }
    incoming_.assign(input.data(), held);
    return taken == 0 && hasEnded_ ? TlsStep::Ended : TlsStep::Done;
}

std::size_t TlsRecords::openAll(std::span<char> input, std::span<char> into, std::size_t& taken) {
    std::size_t at = 0;
    while (taken < into.size() && !hasEnded_ && !hasFailed_ && input.size() - at >= headerBytes) {
        const std::span<char> header = input.subspan(at, headerBytes);
        const std::size_t length = lengthOf(header);
        // Checked before the record has come whole, so that a record can never be larger than what holds it.
        if (static_cast<unsigned char>(header[0]) != applicationDataType || length < minSealedBytes ||
            length > maxSealedBytes) {
            fail();
            break;
        }
        if (input.size() - at < headerBytes + length) break;
        const std::size_t before = taken;
        open(input.subspan(at, headerBytes + length), into, taken);
        at += headerBytes + length;
        // A peer could otherwise keep the thread opening records that bring nothing.
        idleRecords_ = taken > before || !opened_.empty() ? 0 : idleRecords_ + 1;
        if (idleRecords_ > maxIdleRecords) fail();
    }
    return at;
}

void TlsRecords::open(std::span<char> record, std::span<char> into, std::size_t& taken) {
    const std::span<char> header = record.first(headerBytes);
    const std::span<char> sealed = record.subspan(headerBytes, record.size() - headerBytes - TlsKeys::tagBytes);
    const std::span<char> tag = record.last(TlsKeys::tagBytes);
    auto* const bytes = reinterpret_cast<unsigned char*>(sealed.data());
    EVP_CIPHER_CTX* const context = startCipher(reading_, false, header);
    int size = 0;
    if (!context || EVP_CipherUpdate(context, bytes, &size, bytes, static_cast<int>(sealed.size())) != 1 ||
        EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_AEAD_SET_TAG, static_cast<int>(tag.size()), tag.data()) != 1 ||
        EVP_CipherFinal_ex(context, bytes + size, &size) != 1) {
        fail();
        return;
    }
    // The content, then its type, then any zeros of padding.
    const auto last = std::find_if(sealed.rbegin(), sealed.rend(), [](char byte) { return byte != 0; });
    if (last == sealed.rend()) {
        fail();
        return;
    }
    const auto type = static_cast<unsigned char>(*last);
    const std::span<const char> content = sealed.first(static_cast<std::size_t>(sealed.rend() - last) - typeBytes);
    if (content.size() > maxPlainBytes) {
        fail();
        return;
    }
    switch (type) {
        case applicationDataType: {
            const std::size_t fits = std::min(content.size(), into.size() - taken);
            std::copy_n(content.data(), fits, into.data() + taken);
            taken += fits;
            opened_.assign(content.data() + fits, content.size() - fits);
            openedTaken_ = 0;
            return;
        }
        case handshakeType: return takeHandshake(content);
        case alertType:
            // Every alert but the closing one is fatal.
            content.size() == 2 && static_cast<unsigned char>(content[1]) == closeNotify ? void(hasEnded_ = true)
                                                                                         : void(fail());
            return;
        default: fail();
    }
}

void TlsRecords::takeHandshake(std::span<const char> messages) {
    // After the handshake only a key update may come, and it ends its record, as the keys change after it.
    if (messages.size() != handshakeHeaderBytes + 1 || static_cast<unsigned char>(messages[0]) != keyUpdateMessage ||
        messages[1] != 0 || messages[2] != 0 || messages[3] != 1 ||
        (messages[4] != updateNotRequested && messages[4] != updateRequested) || !reading_.update()) {
        fail();
        return;
    }
    // Many requests before the next record are answered by one update.
    if (messages[4] == updateRequested) owesKeyUpdate_ = true;
}

TlsStep TlsRecords::write(std::span<const char> bytes) {
    if (hasFailed_) return TlsStep::Failed;
    // Asked again after a wait: these bytes are sealed already.
    if (!sealed_.empty()) return send({});
    if (bytes.empty()) return TlsStep::Done;
    if (bytes.size() > maxPlainBytes) return fail();
    const std::span<char> output = threadOutput();
    std::size_t size = 0;
    if (owesKeyUpdate_ || writing_.records() >= keyRecords_) {
        static constexpr std::array<char, handshakeHeaderBytes + 1> update{keyUpdateMessage, 0, 0, 1,
                                                                           updateNotRequested};
        size = seal(handshakeType, update, output);
        if (size == 0 || !writing_.update()) return fail();
        owesKeyUpdate_ = false;
    }
    const std::size_t record = seal(applicationDataType, bytes, output.subspan(size));
    if (record == 0) return fail();
    return send(output.first(size + record));
}

std::size_t TlsRecords::seal(unsigned char type, std::span<const char> content, std::span<char> into) {
    const std::size_t length = content.size() + typeBytes + TlsKeys::tagBytes;
    const std::array<char, headerBytes> header{static_cast<char>(applicationDataType), 3, 3,
                                               static_cast<char>(length >> 8), static_cast<char>(length & 0xff)};
    std::copy(header.begin(), header.end(), into.begin());
    auto* const sealed = reinterpret_cast<unsigned char*>(into.data() + headerBytes);
    EVP_CIPHER_CTX* const context = startCipher(writing_, true, header);
    int size = 0;
    int more = 0;
    if (!context ||
        EVP_CipherUpdate(context, sealed, &size, reinterpret_cast<const unsigned char*>(content.data()),
                         static_cast<int>(content.size())) != 1 ||
        EVP_CipherUpdate(context, sealed + size, &more, &type, typeBytes) != 1)
        return 0;
    size += more;
    if (EVP_CipherFinal_ex(context, sealed + size, &more) != 1) return 0;
    size += more;
    if (EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_AEAD_GET_TAG, TlsKeys::tagBytes, sealed + size) != 1) return 0;
    return headerBytes + length;
}

TlsStep TlsRecords::send(std::span<const char> bytes) {
    const bool isHeld = !sealed_.empty();
    if (isHeld) bytes = sealed_;
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t size = ::send(socket_, bytes.data() + sent, bytes.size() - sent, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (size >= 0) {
            sent += static_cast<std::size_t>(size);
            continue;
        }
        if (errno == EINTR) continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) return fail();
        // Sealed bytes cannot be sealed again, so what the socket did not take is kept until it does.
        isHeld ? void(sealed_.erase(0, sent)) : void(sealed_.assign(bytes.data() + sent, bytes.size() - sent));
        return TlsStep::WantsWrite;
    }
    release(sealed_);
    return TlsStep::Done;
}

TlsStep TlsRecords::fail() {
    hasFailed_ = true;
    release(incoming_);
    release(opened_);
    release(sealed_);
    return TlsStep::Failed;
}

}  // namespace vantorra::server
