#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "server/net/TlsKeys.h"
#include "server/net/TlsStep.h"

namespace vantorra::server {

/// The records of a TLS 1.3 connection after its handshake, sealed and opened with the traffic keys that the handshake
/// gave, straight over the socket. The library's connection is let go of once the handshake is over, so that an idle
/// connection holds its two generations of keys and nothing else: no buffer is kept but while a record is part-way.
///
/// What comes after the handshake is application data, the peer's key updates (answered as the protocol asks, before
/// the next record) and alerts; anything else, a record that does not open, or one over the protocol's sizes ends the
/// connection. No record is sealed twice under one nonce: each takes the next number of its keys, and the keys are
/// updated long before a number would repeat or the cipher's limit come near.
class TlsRecords {
public:
    /// As much as one record carries.
    static constexpr std::size_t maxPlainBytes = 16 * 1024;
    /// Records sealed under one generation of keys before it is updated: well within what AES-GCM may protect.
    static constexpr std::uint64_t recordsPerKey = std::uint64_t{1} << 24;
    /// Records in a row that bring no data (empty ones, key updates), as many as the library itself would take.
    static constexpr unsigned maxIdleRecords = 32;

    /// `keyRecords` is how many records are sealed under one generation of keys.
    TlsRecords(int socket, TlsKeys reading, TlsKeys writing, std::uint64_t keyRecords = recordsPerKey)
        : socket_(socket), reading_(std::move(reading)), writing_(std::move(writing)), keyRecords_(keyRecords) {}

    /// `taken` is what was read into `into`.
    TlsStep read(std::span<char> into, std::size_t& taken);
    /// Takes `bytes` (at most `maxPlainBytes`) whole or, waiting, none: a write that waits is to be asked again with
    /// the same bytes, which then only sends what was sealed of them.
    TlsStep write(std::span<const char> bytes);

    /// What is kept of records part-way in or out: none once the connection is idle.
    std::size_t heldBytes() const { return heldBy(incoming_) + heldBy(opened_) + heldBy(sealed_); }

private:
    /// Opens the whole records at the start of `input` into `into`, and tells how much of `input` they took.
    std::size_t openAll(std::span<char> input, std::span<char> into, std::size_t& taken);
    /// Opens one record in place and acts on what it holds.
    void open(std::span<char> record, std::span<char> into, std::size_t& taken);
    void takeHandshake(std::span<const char> messages);
    /// Seals `content` into `into` as one record of `type`; the record's size, or 0 when it could not be sealed.
    std::size_t seal(unsigned char type, std::span<const char> content, std::span<char> into);
    TlsStep send(std::span<const char> bytes);
    TlsStep fail();
    /// Beyond what the string holds in itself.
    static std::size_t heldBy(const std::string& bytes) {
        return bytes.capacity() > std::string().capacity() ? bytes.capacity() : 0;
    }

    int socket_;
    TlsKeys reading_;
    TlsKeys writing_;
    std::uint64_t keyRecords_;
    std::string incoming_;  ///< come in, not yet opened: part of a record, or records not yet asked for
    std::string opened_;    ///< of a record opened beyond what was asked for
    std::size_t openedTaken_ = 0;
    std::string sealed_;  ///< sealed, not yet taken by the socket
    unsigned idleRecords_ = 0;
    bool owesKeyUpdate_ = false;
    bool hasEnded_ = false;  ///< the peer closed the connection with its alert
    bool hasFailed_ = false;
};

}  // namespace vantorra::server
