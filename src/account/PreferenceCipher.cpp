/*
 * Turns text into the Base64 of AES-256-CBC blocks and back. The constructor derives the key once
 * and prepares one context for each direction. `Encrypt` pads, transforms and encodes; `Decrypt`
 * undoes these steps in reverse order. Each call starts again from the same initial vector, so
 * values can be read in any order. Even the const methods change a context, so two threads must
 * not share an object without a lock.
 */
#include "account/PreferenceCipher.h"

#include <array>
#include <memory>
#include <stdexcept>
#include <utility>

#include <openssl/evp.h>

namespace vantorra {
namespace {

constexpr std::size_t blockSize = 16;
constexpr std::size_t keyLength = 32;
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
    // Each 3 bytes, or part of them, become 4 characters: 16 bytes give (16 + 2) / 3 * 4 = 24. The
    // zero that EVP_EncodeBlock appends falls on the string's own terminator.
    std::string text((data.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(writableBytes(text), bytes(data), length(data));
    return text;
}

std::optional<std::string> fromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string data(text.size() / 4 * 3, '\0');
    // EVP_DecodeBlock counts padding as data, so 24 characters must yield 18 bytes here; with "=="
    // at the end, 16 remain after the cut below.
    if (EVP_DecodeBlock(writableBytes(data), bytes(text), length(text)) != length(data)) return std::nullopt;
    // OpenSSL decodes the padding as zero bytes.
    data.resize(data.size() - (text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0));
    return data;
}

}  // namespace

void PreferenceCipher::ContextFree::operator()(EVP_CIPHER_CTX* context) const {
    EVP_CIPHER_CTX_free(context);
}

PreferenceCipher::PreferenceCipher(std::string_view PasswordHash, std::string_view SaltKey, std::string_view VIKey)
    : initialVector_(VIKey), encrypting_(EVP_CIPHER_CTX_new()), decrypting_(EVP_CIPHER_CTX_new()) {
    // `transform` passes the vector to OpenSSL as a bare pointer, from which a whole block is
    // read, so its length has to be settled here.
    if (VIKey.size() != blockSize) throw std::invalid_argument("the setting VIKey must be 16 characters long");
    std::array<unsigned char, keyLength> key{};
    if (!PKCS5_PBKDF2_HMAC_SHA1(PasswordHash.data(), length(PasswordHash), bytes(SaltKey), length(SaltKey),
                                keyIterations, static_cast<int>(key.size()), key.data()))
        throw std::runtime_error("cannot derive the key of the preferences");
    // Each context takes its own reference to the cipher, so this one can be released when the
    // constructor ends.
    const std::unique_ptr<EVP_CIPHER, decltype(&EVP_CIPHER_free)> cipher(
        EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr), EVP_CIPHER_free);
    for (const auto& [context, isEncrypting] : {std::pair{&encrypting_, 1}, std::pair{&decrypting_, 0}}) {
        // Padding is off because `Encrypt` fills the last block itself. With it on, decryption
        // would hold back the final block for a closing call that `transform` does not make.
        if (!cipher || !*context ||
            !EVP_CipherInit_ex2(context->get(), cipher.get(), key.data(), nullptr, isEncrypting, nullptr) ||
            !EVP_CIPHER_CTX_set_padding(context->get(), 0))
            throw std::runtime_error("AES-256-CBC is not available");
    }
}

PreferenceCipher::PreferenceCipher(const PreferenceCipher& other)
    : initialVector_(other.initialVector_),
      encrypting_(copyOf(other.encrypting_)),
      decrypting_(copyOf(other.decrypting_)) {}

// The parameter is already a finished copy, so a copy that throws leaves this object as it was.
// The old contexts are freed with `other`.
PreferenceCipher& PreferenceCipher::operator=(PreferenceCipher other) noexcept {
    std::swap(initialVector_, other.initialVector_);
    std::swap(encrypting_, other.encrypting_);
    std::swap(decrypting_, other.decrypting_);
    return *this;
}

PreferenceCipher::Context PreferenceCipher::copyOf(const Context& context) {
    Context copy(EVP_CIPHER_CTX_new());
    if (!copy || !EVP_CIPHER_CTX_copy(copy.get(), context.get()))
        throw std::runtime_error("AES-256-CBC is not available");
    return copy;
}

std::string PreferenceCipher::Encrypt(std::string_view plainText) const {
    std::string padded(plainText);
    // Rounds up to whole blocks: 5 bytes become 16, 16 stay 16, and an empty text stays empty.
    padded.resize((padded.size() + blockSize - 1) / blockSize * blockSize, '\0');
    return toBase64(transform(padded, encrypting_));
}

std::optional<std::string> PreferenceCipher::Decrypt(std::string_view encryptedText) const {
    const auto blocks = fromBase64(encryptedText);
    if (!blocks || blocks->size() % blockSize != 0) return std::nullopt;
    std::string plainText = transform(*blocks, decrypting_);
    // If only zero bytes are found, npos + 1 wraps to 0 and the whole text is erased. Zero bytes
    // that ended the original go too, so a value must not rely on them.
    plainText.erase(plainText.find_last_not_of('\0') + 1);
    return plainText;
}

std::string PreferenceCipher::transform(std::string_view blocks, const Context& context) const {
    // Without padding the output is as long as the input, which both callers supply in whole
    // blocks.
    std::string result(blocks.size(), '\0');
    int written = 0;
    // Only the initial vector is set again; the context keeps its key and direction.
    if (!EVP_CipherInit_ex2(context.get(), nullptr, nullptr, bytes(initialVector_), -1, nullptr) ||
        !EVP_CipherUpdate(context.get(), writableBytes(result), &written, bytes(blocks), length(blocks)))
        throw std::runtime_error("AES-256-CBC is not available");
    return result;
}

}  // namespace vantorra
