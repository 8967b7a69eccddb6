/*
 * Turns table messages into named remote calls with a flat list of arguments, and back.
 * `encodeMessage` visits a message with `Encoder`; `decodeMessage` finds the event in `decoders`
 * and runs the reader listed there. The two directions share only the event names and the order of
 * the arguments, so a change to one of the `Encoder` overloads needs the same change in its
 * reader. A bid, trump or card that carries a state travels under its resume name, with the state
 * block behind the move's own arguments.
 */
#include "table/MessageCodec.h"

#include <algorithm>

#include "rules/VariantRules.h"
#include "table/PhotonInGameScript.h"
#include "table/StateBlock.h"

namespace vantorra {
namespace {

using wire::Value;

// The names are part of the wire format: clients at one table must agree on their spelling. They
// stand here without the variant's prefix.
constexpr std::string_view startNewGame = "startNewGame";
constexpr std::string_view startNewHand = "startNewHand";
constexpr std::string_view bidEvent = "PlayerSayIhaleReceived";
constexpr std::string_view bidToResume = "PlayerSayIhaleReceivedToResume";
constexpr std::string_view trumpEvent = "PlayerKozReceived";
constexpr std::string_view trumpToResume = "PlayerKozReceivedToResume";
constexpr std::string_view cardEvent = "PlayerCardReceived";
constexpr std::string_view cardToResume = "PlayerCardReceivedToResume";
constexpr std::string_view exchangeEvent = "ChangeCard";
constexpr std::string_view seatUpdate = "onSeatUpdated";
constexpr std::string_view kickPlayer = "onKickPlayer";
constexpr std::string_view kickEverybody = "onKickPlayersToJoinAnotherRoom";
constexpr std::string_view ready = "SetPlayerIsReadyOnGameFinish";

Value deckValue(const Deck& deck) {
    Value::Array cardIDs;
    for (const Card card : deck) cardIDs.emplace_back(card.cardID());
    return cardIDs;
}

struct Encoder {
    const PhotonInGameScript& script;
    // Null for a plain call. Only the `MoveMessage` overload sets it, for the visit of the move
    // inside.
    const GameState* state = nullptr;

    TableCall move(std::string_view plain, std::string_view toResume, Value::Array arguments) const {
        // The block has to come last, because `readToResume` reads the move first and takes the
        // state from what follows. A trump with a state is thus seat, trump, then block.
        if (state) writeStateBlock(arguments, *state, script);
        return {state ? toResume : plain, std::move(arguments)};
    }

    TableCall operator()(const BidMove& bid) const {
        return move(bidEvent, bidToResume,
                    {bid.playerID.index(), bid.ihaleNumber, bid.tempMaxIhale, bid.tempMaxPlayer.index(),
                     Value::arrayOf(bid.isClickedPass)});
    }
    TableCall operator()(const TrumpMove& trump) const {
        return move(trumpEvent, trumpToResume, {trump.playerID.index(), trump.koz});
    }
    TableCall operator()(const ReceivedCard& card) const {
        return move(cardEvent, cardToResume, {card.player.index(), card.cardID, card.turnCount, card.numOfhand});
    }
    /// The one move without a resume form.
    TableCall operator()(const ExchangeMove& exchange) const {
        return {exchangeEvent, {exchange.playerID.index(), Value::arrayOf(exchange.cardsToChange)}};
    }
    TableCall operator()(const MoveMessage& message) const {
        // Visits again with a second `Encoder`, so that the move's own overload sees the state.
        // The pointer leads into `message`, which outlives the visit.
        return std::visit(Encoder{script, message.state ? &*message.state : nullptr}, message.move);
    }
    TableCall operator()(const StartNewGame& start) const {
        return {startNewGame, {deckValue(start.cards), start.startCoin, start.ihaleOrderPlayer.index()}};
    }
    TableCall operator()(const StartNewHand& start) const {
        return {
            startNewHand,
            {deckValue(start.cards), start.numOfHand, start.numOfPlayedGame, Value::arrayOf(start.playersTotalPoints),
             start.ihaleOrderPlayer.index(), start.tempMaxIhale, start.tempMaxPlayer.index()}};
    }
    TableCall operator()(const ReadyVote& vote) const { return {ready, {vote.seat.index(), vote.dofadeReady}}; }
    TableCall operator()(const SeatUpdate& seat) const {
        // The null at the end fills the place of a text that `readSeatUpdate` steps over with
        // `skipText`. Leaving it out on one side only would make the argument counts disagree.
        return {seatUpdate,
                {seat.seatNumber.index(), seat.player_name, seat.facebookID, seat.player_display_name, seat.BC_COIN,
                 seat.LEVEL, nullptr}};
    }
    TableCall operator()(const KickPlayer& kick) const {
        // In Photon's terms, `All` makes the sender run the call at once, while the default
        // `AllViaServer` has him wait for it to come back in the server's order.
        return {kickPlayer, {kick.player_name, nullptr}, RpcTarget::All};
    }
    TableCall operator()(const KickEverybody&) const { return {kickEverybody, {}, RpcTarget::All}; }
};

// The elements of a braced list are evaluated from left to right, which is the order of the arguments.

Move readBid(ArgumentReader& reader, const PhotonInGameScript& script) {
    const Bidding& bidding = script.rules().bidding;
    const BidMove bid{reader.seat(), reader.number(), reader.number(contractRange(bidding)), reader.seat(),
                      reader.flagPerSeat()};
    // The highest bid so far is held to `contractRange`, but the bid itself is read without a
    // range and must be one of the codes that the variant's bidding accepts.
    reader.require(bidding.isCode(bid.ihaleNumber));
    return bid;
}

Move readTrump(ArgumentReader& reader, const PhotonInGameScript&) {
    return TrumpMove{reader.seat(), reader.number()};
}

Move readCard(ArgumentReader& reader, const PhotonInGameScript& script) {
    const TableSize size = script.rules().size;
    // Both counts start at 1. With 4 seats and hands of 13 cards, the turn runs from 1 to 4 and
    // the hand from 1 to 13.
    return ReceivedCard{reader.seat(), reader.number(), reader.number({1, size.seatCount}),
                        reader.number({1, size.handSize})};
}

Move readExchange(ArgumentReader& reader, const PhotonInGameScript& script) {
    ExchangeMove exchange{reader.seat()};
    std::ranges::copy(reader.numbers(leftOverCount, {}), exchange.cardsToChange.begin());
    // The variant judges the cards as a whole. `PhotonInGameScript::isExchange` refuses by
    // default, so a variant that does not override it accepts no exchange message.
    reader.require(script.isExchange(exchange.cardsToChange));
    return exchange;
}

// The move's reader is a template argument, which makes each instance an ordinary function whose
// address fits `Decoder::read`.
template <auto readMove>
TableMessage readPlain(ArgumentReader& reader, const PhotonInGameScript& script) {
    return MoveMessage{readMove(reader, script), std::nullopt};
}

template <auto readMove>
TableMessage readToResume(ArgumentReader& reader, const PhotonInGameScript& script) {
    // The move must stay the first element: both readers advance the same `reader`, and the block
    // begins where the move ends.
    return MoveMessage{readMove(reader, script), readStateBlock(reader, script)};
}

TableMessage readStartNewGame(ArgumentReader& reader, const PhotonInGameScript&) {
    return StartNewGame{reader.deck(), reader.number(), reader.seat()};
}

TableMessage readStartNewHand(ArgumentReader& reader, const PhotonInGameScript&) {
    return StartNewHand{
        reader.deck(),   reader.number(), reader.number({1, mostDeals}), reader.numberPerSeat({}), reader.seat(),
        reader.number(), reader.seat()};
}

TableMessage readReadyVote(ArgumentReader& reader, const PhotonInGameScript&) {
    return ReadyVote{reader.seat(), reader.flag()};
}

TableMessage readSeatUpdate(ArgumentReader& reader, const PhotonInGameScript&) {
    SeatUpdate seat{reader.seat(), reader.text(), reader.text(), reader.text(), reader.number(), reader.number()};
    reader.skipText();
    return seat;
}

TableMessage readKickPlayer(ArgumentReader& reader, const PhotonInGameScript&) {
    KickPlayer kick{reader.text()};
    reader.skipText();
    return kick;
}

TableMessage readKickEverybody(ArgumentReader&, const PhotonInGameScript&) {
    return KickEverybody{};
}

struct Decoder {
    std::string_view event;
    TableMessage (*read)(ArgumentReader&, const PhotonInGameScript&);
};

// A new message needs an entry here, or `decodeMessage` drops its calls as unknown and
// `tableEvents` does not list it. The exchange has only a plain entry, since it is sent under one
// name whether or not a state came with it.
constexpr Decoder decoders[]{
    {cardEvent, readPlain<readCard>},
    {cardToResume, readToResume<readCard>},
    {bidEvent, readPlain<readBid>},
    {bidToResume, readToResume<readBid>},
    {trumpEvent, readPlain<readTrump>},
    {trumpToResume, readToResume<readTrump>},
    {exchangeEvent, readPlain<readExchange>},
    {startNewGame, readStartNewGame},
    {startNewHand, readStartNewHand},
    {ready, readReadyVote},
    {seatUpdate, readSeatUpdate},
    {kickPlayer, readKickPlayer},
    {kickEverybody, readKickEverybody},
};

}  // namespace

std::vector<std::string_view> tableEvents() {
    std::vector<std::string_view> events;
    for (const Decoder& decoder : decoders) events.push_back(decoder.event);
    return events;
}

TableCall encodeMessage(const TableMessage& message, const PhotonInGameScript& script) {
    return std::visit(Encoder{script}, message);
}

std::optional<TableMessage> decodeMessage(std::string_view event, const Value::Array& arguments,
                                          const PhotonInGameScript& script) {
    // An event that is not in the table gives an empty result before any argument is looked at.
    const auto decoder = std::ranges::find(decoders, event, &Decoder::event);
    if (decoder == std::end(decoders)) return std::nullopt;
    ArgumentReader reader(arguments, script.rules().size.seatCount);
    // The readers return a message without saying whether the arguments were good. That is asked
    // of `isComplete` afterwards, so a reader must not act on what it reads, nor may the message
    // be used before the check.
    TableMessage message = decoder->read(reader, script);
    if (!reader.isComplete()) return std::nullopt;
    return message;
}

}  // namespace vantorra
