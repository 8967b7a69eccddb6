#pragma once

#include "table/ArgumentReader.h"
#include "table/GameState.h"

/// The values that follow a move's own arguments in its resume form: the whole game as it stands before that move.
namespace vantorra {

class PhotonInGameScript;

/// No match is longer, which keeps a peer's counters far from the ends of an int.
inline constexpr int mostDeals = 10'000;

/// Every seat holds as many cards as the trick in play calls for, and no card is in two places.
bool areCardsConsistent(const Deal& deal);

/// What `tempMaxIhale` can be.
ArgumentReader::Range contractRange(const Bidding& bidding);

/// Requires a game in which a bid, a trump or a card is due.
void writeStateBlock(wire::Value::Array& arguments, const GameState& game, const PhotonInGameScript& script);

/// Fails `reader` unless the values describe a game that can be played on.
GameState readStateBlock(ArgumentReader& reader, const PhotonInGameScript& script);

}  // namespace vantorra
