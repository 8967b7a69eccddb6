#include "table/MessageCodec.h"

#include <algorithm>

#include "rules/VariantRules.h"
#include "table/PhotonInGameScript.h"
#include "table/StateBlock.h"

namespace vantorra {
namespace {

using wire::Value;

constexpr std::string_view kStartNewGame = "startNewGame";
constexpr std::string_view kStartNewHand = "startNewHand";
constexpr std::string_view kBid = "PlayerSayIhaleReceived";
constexpr std::string_view kBidToResume = "PlayerSayIhaleReceivedToResume";
constexpr std::string_view kTrump = "PlayerKozReceived";
constexpr std::string_view kTrumpToResume = "PlayerKozReceivedToResume";
constexpr std::string_view kCard = "PlayerCardReceived";
constexpr std::string_view kCardToResume = "PlayerCardReceivedToResume";
constexpr std::string_view kExchange = "ChangeCard";
constexpr std::string_view kSeatUpdate = "onSeatUpdated";
constexpr std::string_view kKickPlayer = "onKickPlayer";
constexpr std::string_view kKickEverybody = "onKickPlayersToJoinAnotherRoom";
constexpr std::string_view kReady = "SetPlayerIsReadyOnGameFinish";

Value deckValue(const Deck& deck) {
    Value::Array cardIDs;
    for (const Card card : deck) cardIDs.emplace_back(card.cardID());
    return cardIDs;
}

struct Encoder {
    const PhotonInGameScript& script;
    const GameState* state = nullptr;

    TableCall move(std::string_view plain, std::string_view toResume, Value::Array arguments) const {
        if (state) writeStateBlock(arguments, *state, script);
        return {state ? toResume : plain, std::move(arguments)};
    }

    TableCall operator()(const BidMove& bid) const {
        return move(kBid, kBidToResume,
                    {bid.playerID.index(), bid.ihaleNumber, bid.tempMaxIhale, bid.tempMaxPlayer.index(),
                     Value::arrayOf(bid.isClickedPass)});
    }
    TableCall operator()(const TrumpMove& trump) const {
        return move(kTrump, kTrumpToResume, {trump.playerID.index(), trump.koz});
    }
    TableCall operator()(const ReceivedCard& card) const {
        return move(kCard, kCardToResume, {card.player.index(), card.cardID, card.turnCount, card.numOfhand});
    }
    /// The one move without a resume form.
    TableCall operator()(const ExchangeMove& exchange) const {
        return {kExchange, {exchange.playerID.index(), Value::arrayOf(exchange.cardsToChange)}};
    }
    TableCall operator()(const MoveMessage& message) const {
        return std::visit(Encoder{script, message.state ? &*message.state : nullptr}, message.move);
    }
    TableCall operator()(const StartNewGame& start) const {
        return {kStartNewGame, {deckValue(start.cards), start.startCoin, start.ihaleOrderPlayer.index()}};
    }
    TableCall operator()(const StartNewHand& start) const {
        return {
            kStartNewHand,
            {deckValue(start.cards), start.numOfHand, start.numOfPlayedGame, Value::arrayOf(start.playersTotalPoints),
             start.ihaleOrderPlayer.index(), start.tempMaxIhale, start.tempMaxPlayer.index()}};
    }
    TableCall operator()(const ReadyVote& vote) const { return {kReady, {vote.seat.index(), vote.dofadeReady}}; }
    TableCall operator()(const SeatUpdate& seat) const {
        return {kSeatUpdate,
                {seat.seatNumber.index(), seat.player_name, seat.facebookID, seat.player_display_name, seat.BC_COIN,
                 seat.LEVEL, nullptr}};
    }
    TableCall operator()(const KickPlayer& kick) const {
        return {kKickPlayer, {kick.player_name, nullptr}, RpcTarget::All};
    }
    TableCall operator()(const KickEverybody&) const { return {kKickEverybody, {}, RpcTarget::All}; }
};

// The elements of a braced list are evaluated from left to right, which is the order of the arguments.

Move readBid(ArgumentReader& reader, const PhotonInGameScript& script) {
    const Bidding& bidding = script.rules().bidding;
    const BidMove bid{reader.seat(), reader.number(), reader.number(contractRange(bidding)), reader.seat(),
                      reader.flagPerSeat()};
    reader.require(bidding.isCode(bid.ihaleNumber));
    return bid;
}

Move readTrump(ArgumentReader& reader, const PhotonInGameScript&) {
    return TrumpMove{reader.seat(), reader.number()};
}

Move readCard(ArgumentReader& reader, const PhotonInGameScript& script) {
    const TableSize size = script.rules().size;
    return ReceivedCard{reader.seat(), reader.number(), reader.number({1, size.seatCount}),
                        reader.number({1, size.handSize})};
}

Move readExchange(ArgumentReader& reader, const PhotonInGameScript& script) {
    ExchangeMove exchange{reader.seat()};
    std::ranges::copy(reader.numbers(kLeftOverCount, {}), exchange.cardsToChange.begin());
    reader.require(script.isExchange(exchange.cardsToChange));
    return exchange;
}

template <auto readMove>
TableMessage readPlain(ArgumentReader& reader, const PhotonInGameScript& script) {
    return MoveMessage{readMove(reader, script), std::nullopt};
}

template <auto readMove>
TableMessage readToResume(ArgumentReader& reader, const PhotonInGameScript& script) {
    return MoveMessage{readMove(reader, script), readStateBlock(reader, script)};
}

TableMessage readStartNewGame(ArgumentReader& reader, const PhotonInGameScript&) {
    return StartNewGame{reader.deck(), reader.number(), reader.seat()};
}

TableMessage readStartNewHand(ArgumentReader& reader, const PhotonInGameScript&) {
    return StartNewHand{
        reader.deck(),   reader.number(), reader.number({1, kMostDeals}), reader.numberPerSeat({}), reader.seat(),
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

constexpr Decoder kDecoders[]{
    {kCard, readPlain<readCard>},         {kCardToResume, readToResume<readCard>},
    {kBid, readPlain<readBid>},           {kBidToResume, readToResume<readBid>},
    {kTrump, readPlain<readTrump>},       {kTrumpToResume, readToResume<readTrump>},
    {kExchange, readPlain<readExchange>}, {kStartNewGame, readStartNewGame},
    {kStartNewHand, readStartNewHand},    {kReady, readReadyVote},
    {kSeatUpdate, readSeatUpdate},        {kKickPlayer, readKickPlayer},
    {kKickEverybody, readKickEverybody},
};

}  // namespace

std::vector<std::string_view> tableEvents() {
    std::vector<std::string_view> events;
    for (const Decoder& decoder : kDecoders) events.push_back(decoder.event);
    return events;
}

TableCall encodeMessage(const TableMessage& message, const PhotonInGameScript& script) {
    return std::visit(Encoder{script}, message);
}

std::optional<TableMessage> decodeMessage(std::string_view event, const Value::Array& arguments,
                                          const PhotonInGameScript& script) {
    const auto decoder = std::ranges::find(kDecoders, event, &Decoder::event);
    if (decoder == std::end(kDecoders)) return std::nullopt;
    ArgumentReader reader(arguments, script.rules().size.seatCount);
    TableMessage message = decoder->read(reader, script);
    if (!reader.isComplete()) return std::nullopt;
    return message;
}

}  // namespace vantorra
