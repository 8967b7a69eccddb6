#include "account/PreferenceCipher.h"

#include <stdexcept>
#include <utility>

#include <openssl/evp.h>

namespace vantorra {
namespace {

constexpr std::size_t blockSize = 16;
constexpr int keyIterations = 1000;

const unsigned char* bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* writableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

int length(std::string_view text) {
    return static_cast<int>(text.size());
}

std::string toBase64(std::string_view data) {
    std::string text((data.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(writableBytes(text), bytes(data), length(data));
    return text;
}

std::optional<std::string> fromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string data(text.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(writableBytes(data), bytes(text), length(text)) != length(data)) return std::nullopt;
    // OpenSSL decodes the padding as zero bytes.
    data.resize(data.size() - (text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0));
    return data;
}

}  // namespace

void PreferenceCipher::CipherFree::operator()(EVP_CIPHER* cipher) const {
    EVP_CIPHER_free(cipher);
}

void PreferenceCipher::ContextFree::operator()(EVP_CIPHER_CTX* context) const {
    EVP_CIPHER_CTX_free(context);
}

PreferenceCipher::PreferenceCipher(std::string_view PasswordHash, std::string_view SaltKey, std::string_view VIKey)
    : initialVector_(VIKey),
      cipher_(EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr)),
      context_(EVP_CIPHER_CTX_new()) {
    if (VIKey.size() != blockSize) throw std::invalid_argument("the setting VIKey must be 16 characters long");
    if (!cipher_ || !context_) throw std::runtime_error("AES-256-CBC is not available");
    if (!PKCS5_PBKDF2_HMAC_SHA1(PasswordHash.data(), length(PasswordHash), bytes(SaltKey), length(SaltKey),
                                keyIterations, static_cast<int>(key_.size()), key_.data()))
        throw std::runtime_error("cannot derive the key of the preferences");
}

PreferenceCipher::PreferenceCipher(const PreferenceCipher& other)
    : key_(other.key_),
      initialVector_(other.initialVector_),
      cipher_(other.cipher_.get()),
      context_(EVP_CIPHER_CTX_new()) {
    if (!EVP_CIPHER_up_ref(cipher_.get())) cipher_.release();
    if (!cipher_ || !context_) throw std::runtime_error("AES-256-CBC is not available");
}

PreferenceCipher& PreferenceCipher::operator=(PreferenceCipher other) noexcept {
    std::swap(key_, other.key_);
    std::swap(initialVector_, other.initialVector_);
    std::swap(cipher_, other.cipher_);
    std::swap(context_, other.context_);
    return *this;
}

std::string PreferenceCipher::Encrypt(std::string_view plainText) const {
    std::string padded(plainText);
    padded.resize((padded.size() + blockSize - 1) / blockSize * blockSize, '\0');
    return toBase64(transform(padded, Direction::Encrypt));
}

std::optional<std::string> PreferenceCipher::Decrypt(std::string_view encryptedText) const {
    const auto blocks = fromBase64(encryptedText);
    if (!blocks || blocks->size() % blockSize != 0) return std::nullopt;
    std::string plainText = transform(*blocks, Direction::Decrypt);
    plainText.erase(plainText.find_last_not_of('\0') + 1);
    return plainText;
}

std::string PreferenceCipher::transform(std::string_view blocks, Direction direction) const {
    std::string result(blocks.size(), '\0');
    int written = 0;
    if (!EVP_CipherInit_ex2(context_.get(), cipher_.get(), key_.data(), bytes(initialVector_),
                            static_cast<int>(direction), nullptr) ||
        !EVP_CIPHER_CTX_set_padding(context_.get(), 0) ||
        !EVP_CipherUpdate(context_.get(), writableBytes(result), &written, bytes(blocks), length(blocks)))
        throw std::runtime_error("AES-256-CBC is not available");
    return result;
}

}  // namespace vantorra
