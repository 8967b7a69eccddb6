#include <gtest/gtest.h>

#include "rules/Deck.h"
#include "rules/VariantRules.h"
#include "table/StoredGame.h"
#include "variants/gommeli/PhotonInGameGommeliScript.h"
#include "variants/ihaleli/PhotonInGameIhaleliScript.h"

namespace vantorra {
namespace {

/// A deal in its third trick, with a card on the desk, the contract made, points on the board and a suit cut.
SavedGame midTrick(const PhotonInGameScript& script) {
    const VariantRules& rules = script.rules();
    SavedGame saved{
        .alone_game_mode = rules.mode,
        .alone_game_start_coin = 2500,
        .alone_player_seat_number = Seat(1),
        .game = {
            .phase = Phase::Play, .numOfPlayedGame = 2, .finishNum = 3, .deal = rules.arrangeTheCards(orderedDeck())}};
    GameState& game = saved.game;
    Deal& deal = game.deal;
    game.playersTotalPoints = {{7, -9, 0, 4}};
    game.playerGiftIndex = {{noGift, 3, noGift, 0}};
    for (const Seat seat : seats(rules.size.seatCount)) {
        Hand& hand = deal.playerCards[seat];
        for (const int played : {0, 1}) hand.remove(*hand.at(played));
    }
    const Card led = *deal.playerCards[Seat(0)].at(2);
    deal.playerCards[Seat(0)].remove(led);
    deal.cardsOnDesk.add(led);
    deal.auction.isIhale = false;
    deal.auction.tempMaxIhale = rules.bidding.highestBid - 1;
    deal.auction.tempMaxPlayer = Seat(2);
    deal.auction.playerIhaleDatas = {{0, rules.bidding.highestBid - 2, rules.bidding.highestBid - 1, 0}};
    deal.koz = Trump::Hearts;
    deal.isKozAtildi = true;
    deal.numOfhand = 3;
    deal.firstThrowPlayer = Seat(0);
    deal.playersTempPoints = {{1, 0, 1, 0}};
    deal.playerKartCakar[Seat(2)] = CardSet::of(Suit::Clubs);
    return saved;
}

/// A device keeps its running game in this text from one build to the next, and resumes it after an update: a
/// change to it must raise the format, so that an older text is let go rather than misread.
TEST(StoredGame, TheTextOfAKeptGameStaysAsEarlierBuildsWroteAndReadIt) {
    const PhotonInGameIhaleliScript ihaleli;
    const PhotonInGameGommeliScript gommeli;
    const std::pair<const PhotonInGameScript*, std::string_view> cases[]{
        {&ihaleli,
         "[1,0,2500,1,6,2,3,[7,-9,0,4],[-1,3,-1,0],[-1,-1,-1,9,8,7,6,5,4,3,2,1,0],[-1,-1,23,22,21,20,19,18,17,"
         "16,15,14,13],[-1,-1,36,35,34,33,32,31,30,29,28,27,26],[-1,-1,49,48,47,46,45,44,43,42,41,40,39],[0,0,"
         "0,0],false,0,0,12,2,[false,false,false,false],false,[0,11,12,0],3,true,3,0,[10,-1,-1,-1],[1,0,1,0],"
         "[0,0,2,0]]"},
        {&gommeli,
         "[1,3,2500,1,6,2,3,[7,-9,0,4],[-1,3,-1,0],[-1,-1,-1,12,11,10,9,8,7,6,5,4,3,2,1,0],[-1,-1,29,28,27,26,"
         "25,24,23,22,21,20,19,18,17,16],[-1,-1,45,44,43,42,41,40,39,38,37,36,35,34,33,32],[48,49,50,51],"
         "false,0,0,15,2,[false,false,false,false],false,[0,14,15,0],3,true,3,0,[13,-1,-1,-1],[1,0,1,0],[0,0,"
         "2,0]]"},
    };
    for (const auto& [script, text] : cases) {
        SCOPED_TRACE(script->rules().size.seatCount);
        const SavedGame saved = midTrick(*script);
        EXPECT_EQ(storedGameText(saved), text);
        const auto read = readStoredGame(text, *script);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(storedGameText(*read), text);
        EXPECT_EQ(read->game.deal.cardsOnDesk.size(), 1);
        EXPECT_EQ(read->game.deal.koz, Trump::Hearts);
        EXPECT_EQ(read->alone_player_seat_number, Seat(1));
    }
}

}  // namespace
}  // namespace vantorra
