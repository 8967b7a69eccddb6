#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "table/TableMessages.h"
#include "wire/Value.h"

namespace vantorra {

class Log;
class PhotonInGameScript;
class RoomClient;
class Seating;
struct RpcSender;

/// A table's end of its variant's message family. Only well-formed messages get through, each with its true sender.
class TableChannel {
public:
    using Receiver = std::function<void(TableMessage, const Sender&)>;

    TableChannel(RoomClient& rooms, const Log& log, const PhotonInGameScript& script, const Seating& seating)
        : rooms_(rooms), log_(log), script_(script), seating_(seating) {}

    void open(const Receiver& receiver);
    void close();

    void send(const TableMessage& message);

    /// A client has one move on its way at most.
    bool canSendBotRpc() const { return !moveInFlight_; }
    /// Adds the state of `game` while somebody waits for it. Requires `canSendBotRpc()`.
    void sendMove(const Move& move, const GameState& game);
    /// True if this is the move that was on its way; the next one may then be sent.
    bool takeEcho(const Move& move, const Sender& sender);

private:
    std::string methodOf(std::string_view event) const;

    RoomClient& rooms_;
    const Log& log_;
    const PhotonInGameScript& script_;
    const Seating& seating_;
    std::optional<Move> moveInFlight_;
};

}  // namespace vantorra
