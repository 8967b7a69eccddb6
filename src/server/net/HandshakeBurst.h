#pragma once

namespace vantorra::server {

/// One TLS handshake under way, for as long as it lives.
///
/// A handshake holds some 30 KiB of the library's while it waits for the other end, and gives it back once it ends. A
/// burst of them, such as a crowd coming back to a restarted server, leaves that memory scattered between the blocks of
/// the links that stay, where it stays resident: 400 links opened at once held 50 KiB each, where 8 at a time held 19.
/// So once the last handshake of a burst is over, the heap hands its free pages back to the system.
class HandshakeUnderWay {
public:
    HandshakeUnderWay();
    HandshakeUnderWay(const HandshakeUnderWay&) = delete;
    HandshakeUnderWay& operator=(const HandshakeUnderWay&) = delete;
    ~HandshakeUnderWay();
};

}  // namespace vantorra::server
