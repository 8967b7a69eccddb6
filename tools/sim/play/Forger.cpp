/*
 * Builds one hostile table message from what a seated player can see of the game. It takes either
 * a move for his own seat and breaks its form, or something that another seat or the master would
 * send, which may be broken further. The random choices all come from the generator passed in, so
 * the same state and generator give the same message.
 */
#include "sim/play/Forger.h"

#include <numeric>

#include "wire/Json.h"
#include "wire/Protocol.h"

namespace vantorra::sim {
namespace {

using wire::Value;

// An event name without the mode's prefix, and its arguments by position.
struct Call {
    std::string event;
    Value::Array arguments;
};

Value::Array numbers(int count) {
    Value::Array values;
    for (int number = 0; number < count; ++number) values.emplace_back(number);
    return values;
}

/// The move that is due, as nearly right as it can be made, for `seat`.
Call moveFor(Seat seat, const TableStatus& status, Random& random) {
    const int id = seat.index();
    // Now and then takes a phase at random, so that the move may also come at the wrong time.
    switch (random.oneIn(4) ? random.pick(std::array{Phase::Auction, Phase::TrumpChoice, Phase::Play}) : status.phase) {
        case Phase::Auction: return {"PlayerSayIhaleReceived", {id, 13, 12, id, Value::Array{true, true, true, false}}};
        case Phase::TrumpChoice: return {"PlayerKozReceived", {id, random.range(1, 5)}};
        case Phase::Exchange: return {"ChangeCard", {id, numbers(4)}};
        default: break;
    }
    // Where the hand is not known to this player, any card of the deck will do.
    const CardSet hand = status.hands[seat].orElse(CardSet::all());
    const Card card = hand.at(random.range(0, hand.size()));
    // The third argument is the place of the card on the desk: with two cards lying there, it is
    // 3.
    return {"PlayerCardReceived", {id, card.cardID(), status.desk.size() + 1, status.trick}};
}

/// A seat for which he may never move: not his own, nor the one opposite, which may become his dummy.
Seat strangersSeat(const TableStatus& status, Random& random) {
    // The status must have an own seat; it is read without a check here and in forge.
    const Seat own = *status.ownSeat;
    if (status.mover && status.mover != own && status.mover != own.partner()) return *status.mover;
    // One step on or one step back: at four seats that is 1 or 3 steps, and never the 2 that lead
    // to the partner.
    return own.after(random.oneIn(2) ? 1 : status.seatCount - 1, status.seatCount);
}

Call notHisToSend(const TableStatus& status, const wire::Room& room, Random& random) {
    const Seat seat = strangersSeat(status, random);
    const std::string& victim = random.pick(room.players).name;
    const std::array<Call, 6> calls{{
        {"startNewGame", {numbers(cardCount), 1, 0}},
        {"startNewHand", {numbers(cardCount), 14, status.deal, Value::Array{99, 0, 0, 0}, 0, 5, 0}},
        {"onSeatUpdated", {seat.index(), victim, "null", "Mallory", 1, 1, nullptr}},
        {"onKickPlayer", {room.master().name, nullptr}},
        {"onKickPlayersToJoinAnotherRoom", {}},
        {"SetPlayerIsReadyOnGameFinish", {seat.index(), true}},
    }};
    return random.oneIn(2) ? moveFor(seat, status, random) : random.pick(calls);
}

/// Gives an argument another type, takes arguments away, or claims a state block that is none.
Call withWrongForm(Call call, Random& random) {
    Value::Array& arguments = call.arguments;
    const int count = static_cast<int>(arguments.size());
    // A call without arguments always goes this way, so the branches below have at least one to
    // work on.
    if (count == 0 || random.oneIn(4)) {
        call.event += "ToResume";
        const int blockLength = random.range(26, 29);
        arguments.insert(arguments.end(), blockLength, numbers(random.range(0, 17)));
    } else if (random.oneIn(3)) {
        arguments.resize(static_cast<std::size_t>(random.range(0, count)));
    } else {
        const std::array<Value, 3> wrong{Value::Array{}, Value::Array{numbers(3)}, numbers(99)};
        Value& argument = arguments[static_cast<std::size_t>(random.range(0, count))];
        // A text is always replaced by an array, as "7" would leave its type unchanged.
        argument = argument.asString() || random.oneIn(2) ? random.pick(wrong) : Value("7");
    }
    return call;
}

/// Puts every number but the seat, or else the seat, far out of range.
Call withWrongRange(Call call, Random& random) {
    const bool keepsSeat = random.oneIn(2);
    for (Value& argument : call.arguments) {
        const bool isSeat = &argument == &call.arguments.front();
        // If the seat is kept, the numbers after the first argument change; if not, only the first
        // does. Arrays, texts and flags stay as they are, so a call may come through unchanged.
        // That does no harm, as forge passes in only calls that are not his to send.
        if (argument.asInt() && isSeat != keepsSeat) argument = random.pick(std::array{-1, -999, 52, 2147483647});
    }
    return call;
}

Call forge(const TableStatus& status, const wire::Room& room, Random& random) {
    switch (random.range(0, 5)) {
        // A well-formed move for his own seat might be legal, so it is used only with its form
        // broken.
        case 0: return withWrongForm(moveFor(*status.ownSeat, status, random), random);
        case 1: return withWrongForm(notHisToSend(status, room, random), random);
        case 2: return withWrongRange(notHisToSend(status, room, random), random);
        default: return notHisToSend(status, room, random);
    }
}

}  // namespace

std::string forgeMessage(std::string_view prefix, const TableStatus& status, const wire::Room& room, Random& random) {
    Call call = forge(status, room, random);
    return wire::toJson(wire::message(
        wire::op::rpc, {{"method", std::string(prefix) + call.event}, {"args", std::move(call.arguments)}}));
}

}  // namespace vantorra::sim
