/*
 * Ties the table's messages to room methods named after the variant's prefix: what arrives is
 * decoded and given its sender, what leaves is encoded. It also remembers the one move that was
 * sent and has not come back.
 */
#include "table/TableChannel.h"

#include "platform/device/Log.h"
#include "table/MessageCodec.h"
#include "table/PhotonInGameScript.h"
#include "table/Seating.h"

namespace vantorra {

void TableChannel::open(const Receiver& receiver) {
    for (const std::string_view event : tableEvents()) {
        // The handler holds `this`, so close() must run before the channel is destroyed.
        rooms_.onRpc(methodOf(event), [this, event, receiver](const auto& arguments, const RpcSender& sender) {
            auto message = decodeMessage(event, arguments, script_);
            if (!message) return log_.warning("Dropped a malformed {} from {}", event, sender.name);
            receiver(std::move(*message), seating_.identify(sender));
        });
    }
}

void TableChannel::close() {
    for (const std::string_view event : tableEvents()) rooms_.onRpc(methodOf(event), {});
}

void TableChannel::send(const TableMessage& message) {
    TableCall call = encodeMessage(message, script_);
    rooms_.rpc(methodOf(call.event), call.target, std::move(call.arguments));
}

void TableChannel::sendMove(const Move& move, const GameState& game) {
    // Noted before sending, so that even an echo arriving during send() finds it.
    moveInFlight_ = move;
    send(MoveMessage{move, seating_.isReconnectedPlayerWaitingForGameState() ? std::optional(game) : std::nullopt});
}

bool TableChannel::takeEcho(const Move& move, const Sender& sender) {
    // Another move, or one from elsewhere, leaves the move in flight as it is.
    if (!sender.isLocal || moveInFlight_ != move) return false;
    moveInFlight_.reset();
    return true;
}

std::string TableChannel::methodOf(std::string_view event) const {
    return std::string(script_.traits.messagePrefix).append(event);
}

}  // namespace vantorra
