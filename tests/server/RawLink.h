#pragma once

#include <memory>
#include <optional>
#include <string>

#include "server/Rig.h"

using SSL = struct ssl_st;
using SSL_CTX = struct ssl_ctx_st;

namespace vantorra::test {

/// A WebSocket client of bare bytes over a plain socket or TLS, which reads only when asked to.
class RawLink {
public:
    struct Frame {
        int opcode = 0;
        std::string payload;
    };

    /// Small socket buffers keep the server's own writes waiting sooner, and a long write of this end's waiting until
    /// the server has read most of it. `behindRequest` goes out with the request.
    RawLink(const Rig& rig, int bufferBytes = 0, const std::string& behindRequest = {});
    ~RawLink();
    RawLink(const RawLink&) = delete;
    RawLink& operator=(const RawLink&) = delete;

    /// What asks the server to upgrade a connection to a link.
    static const std::string upgradeRequest;

    /// As one frame of up to 64 KiB, masked with zeros.
    static std::string frame(const std::string& text, int opcode = 1, bool isFinal = true);
    void say(const std::string& text, int opcode = 1) const { write(frame(text, opcode)); }
    /// Says hello to the rooms and signs in with `ticket`.
    void signIn(const std::string& ticket) const;
    void write(const std::string& bytes) const;
    /// Straight onto the socket, past TLS.
    void writeUnsealed(const std::string& bytes) const;

    /// The "op" of the next text frame.
    std::string hearOp() const;
    /// Empty when the link has closed or stays silent.
    std::optional<Frame> hear() const;
    /// Ping frames, all in one go.
    void ping(int count, const std::string& payload = {}) const;

    /// Throws away what has come, unread by TLS; true once the server has closed its end.
    bool isClosed() const;

private:
    std::string read(std::size_t size) const;

    int socket_;
    std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> context_;
    std::unique_ptr<SSL, void (*)(SSL*)> tls_;
};

}  // namespace vantorra::test
