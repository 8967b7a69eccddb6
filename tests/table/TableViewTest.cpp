/*
 * Checks the table screen of one simulated client by calling its views directly, with no game
 * behind them. The fixture opens the screen and lays out a table with a known hand; a test then
 * shows seats, cards, notices or animations, lets simulated time pass, and looks at the callbacks
 * it received or at where the nodes lie. Movements run on that simulated clock, so a position
 * means something only after the world has run for long enough. The tests with a screen size
 * repeat at three sizes and either compare rectangles or filter the findings of the layout check
 * by a node's name.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "account/text/SceneKeys.h"
#include "account/text/tables/TextRows.h"
#include "account/ui/CardImage.h"
#include "app/Client.h"
#include "platform/engine/Button.h"
#include "sim/Screen.h"
#include "sim/World.h"
#include "sim/shots/LayoutCheck.h"
#include "sim/shots/LayoutShapes.h"
#include "support/Cards.h"
#include "table/view/Balloons.h"
#include "table/view/SeatView.h"
#include "variants/esli/OpenHandView.h"
#include "variants/gommeli/ExchangeView.h"

namespace vantorra {
namespace {

using enum Slot;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const TableLayout fourSeats{.titleKey = "İHALELİ", .bidding = {.lowestBid = 5, .highestBid = 13}, .confirmFrom = 11};
const TableLayout threeSeats{.titleKey = "GÖMMELİ", .seats = 3, .handSize = 16};
const Hand thirteen(cards("AS KS 9S 2S QH TH 3H JC 8C 4C AD 7D 2D"));
// Hand sorts the added diamonds in among the others, so slots 0, 5, 14 and 15 hold AS, TH, 3D and
// 2D, the cards that the exchange test gives away.
const Hand sixteen(thirteen.cards() | cards("5D 4D 3D"));

// A width of 1080 over a curve of 90 steps makes 12 a step. In a row of seven at 10 steps apart
// the outer card is three places from the middle, 3 * 10 * 12 = 360. A single card stands in the
// centre, at the plain height of 300.
TEST(HandArc, RowsAreCentredAndFollowTheCurve) {
    const HandArc arc(1080, 300);
    ASSERT_EQ(arc.curve_size(), 90);
    EXPECT_EQ(arc.inRow(0, 1, 14).at, (Vec2{0, 300}));

    const CardPose left = arc.inRow(0, 7, 10);
    const CardPose right = arc.inRow(6, 7, 10);
    EXPECT_EQ(left.at, (Vec2{-360, right.at.y}));
    EXPECT_GT(left.at.y, 300);
    EXPECT_LT(left.rotation, 0);
    EXPECT_GT(right.rotation, 0);

    // Positions beyond the ends are clamped: -5 gives the left end, half of 1080 from the centre,
    // and 200 gives the same place as 88.
    EXPECT_EQ(arc.GetCardPosition(-5).at.x, -540);
    EXPECT_EQ(arc.GetCardPosition(200).at, arc.GetCardPosition(88).at);
}

// Both deals make seven packets and stop part way through a round. With four seats Left gets one
// packet and the others two; with three, Top is passed over and Left gets three. Only the
// four-seat deal opens with a packet of 4.
TEST(DealAnimation, PacketsGoRoundFromTheFirstBiddersNumber) {
    using Packets = std::vector<DealPacket>;
    EXPECT_EQ(dealPackets(3, fourSeats),
              (Packets{{Bottom, 4}, {Right, 3}, {Top, 3}, {Left, 3}, {Bottom, 3}, {Right, 3}, {Top, 3}}));
    EXPECT_EQ(dealPackets(1, threeSeats),
              (Packets{{Left, 3}, {Bottom, 3}, {Right, 3}, {Left, 3}, {Bottom, 3}, {Right, 3}, {Left, 3}}));
}

/// The table screen of a whole client, told what to show by the test in place of a game.
class TableView : public testing::Test {
protected:
    explicit TableView(Vec2 screenSize = referenceSize) : world({.screenSize = screenSize}) {
        ada.client().ui.fades.OnDisableEvent(FadePanel::Login);
        screen.open();
        sitDown(fourSeats);
    }

    void sitDown(const TableLayout& layout) {
        screen.CleanGame();
        screen.setLayout(layout);
        screen.hand().showPlayerCard(layout.handSize == maxHandSize ? sixteen : thirteen, false);
        world.runFor(1s);
    }

    /// Taps the corner of an own card, whether or not it is greyed.
    void tapCard(int slot) {
        const Node& button = screen.hand().cardAt(slot)->button;
        // Measured from the card's middle, -0.4 of its size is a tenth of the card in from the
        // upper left corner. Cards in a row overlap, so a tap in the middle could land on a
        // neighbour.
        ada.client().engine.input().tap(button.worldTransform().apply(button.size() * -0.4f));
        world.runFor(300ms);
    }

    // The order matters: members are initialised from top to bottom, and ada comes out of world as
    // screen comes out of ada.
    sim::World world;
    sim::Player& ada = world.launchPlayer();
    UIManagerIhaleliIhalesizEsli& screen = ada.client().tableScreen;
};

TEST_F(TableView, ACardIsPlayedByASecondTapOnItOrByOneIfTheSettingsSaySo) {
    std::vector<Card> played;
    const auto offerSpades = [&] {
        screen.hand().offer(CardSet::of(Suit::Spades), [&](Card chosen) { played.push_back(chosen); });
    };

    // This tap comes before any offer, so the one on slot 0 after it counts as a first tap only.
    // Slot 4 is QH, greyed while spades are offered, and slot 1 then gets its first tap.
    tapCard(0);
    offerSpades();
    for (const int slot : {0, 4, 4, 1}) tapCard(slot);
    EXPECT_TRUE(played.empty()) << "a tap out of turn, on a greyed card or on another card is no second tap";
    // The first of the three is the second tap on KS and plays it. That uses up the offer, so the
    // other two play nothing.
    for (const int slot : {1, 1, 1}) tapCard(slot);
    EXPECT_EQ(played, std::vector{card("KS")});

    ada.client().account.settings.ChangeCardClickState();
    offerSpades();
    // With the setting changed, one tap on slot 2 plays 9S at once; the tap on slot 3 finds the
    // offer already used.
    for (const int slot : {2, 3}) tapCard(slot);
    EXPECT_EQ(played, (std::vector{card("KS"), card("9S")}));
}

// Three rounds of asking leave two bids. In the first, 13 is cancelled and 7, below the 11 that
// needs confirming, counts at once and closes the question to 8. In the second, 11 is confirmed.
// In the third, 12 still waits for its confirmation when the choices are closed, so it yields
// nothing.
TEST_F(TableView, AHighBidCountsOnlyWhenConfirmedInTime) {
    std::vector<int> bids;
    const auto ask = [&] { screen.choices().askBid(7, [&](int code) { bids.push_back(code); }); };

    ask();
    ada.tap("ihalePanel/13");
    ada.tap("ihaleSelectionWarningPanel/Cancel");
    ada.tap("ihalePanel/7");
    EXPECT_FALSE(ada.tryTap("ihalePanel/8"));

    ask();
    ada.tap("ihalePanel/11");
    ada.tap("ihaleSelectionWarningPanel/Confirm");

    ask();
    world.runFor(1s);
    EXPECT_FALSE(ada.canTap("ihalePanel/6"));
    ada.tap("ihalePanel/12");
    world.runFor(1s);
    screen.choices().close();
    EXPECT_FALSE(ada.tryTap("ihaleSelectionWarningPanel/Confirm"));

    EXPECT_EQ(bids, (std::vector{7, 11}));
}

// Each case runs twice. The first run brackets the end within 100 ms on either side: the deal of
// 3.96 s must not have reported at 3.86 s and must have at 4.06 s. The second is cleaned 200 ms
// before its end, at 3.76 s, and must stay silent for the ten seconds that follow.
TEST_F(TableView, AnAnimationReportsItsEndOnceOnTimeAndNeverAfterAClean) {
    OpenHandView openHand(screen);
    ExchangeView exchange(screen);
    struct Case {
        const char* name;
        const TableLayout& layout;
        Seconds length;
        std::function<void(Done)> start;
    };
    for (const auto& [name, layout, length, start] : std::initializer_list<Case>{
             {"deal", fourSeats, 3.96s, [&](Done done) { screen.deal().AnimateCards(0, done); }},
             {"deal to three", threeSeats, 4.67s, [&](Done done) { screen.deal().AnimateCards(0, done); }},
             {"trick", fourSeats, 1.5s, [&](Done done) { screen.desk().slideTheCards(Top, done); }},
             {"open row", fourSeats, 1.7s, [&](Done done) { openHand.openRow(thirteen, Trump::Clubs, done); }},
             {"other's exchange", threeSeats, 1.5s, [&](Done done) { exchange.BotChangeCards(Left, done); }},
             {"own exchange", threeSeats, 1.185s,
              [&](Done done) {
                  exchange.CallCardFlip({3, 11, 2, 3}, sixteen, {}, done);
              }},
         }) {
        SCOPED_TRACE(name);
        int ends = 0;
        sitDown(layout);
        start([&] { ++ends; });
        world.runFor(length - 100ms);
        EXPECT_EQ(ends, 0);
        world.runFor(200ms);
        EXPECT_EQ(ends, 1);

        start([&] { ++ends; });
        world.runFor(length - 200ms);
        // All three are cleared whichever view the case belongs to, so clearing one that shows
        // nothing must do no harm.
        screen.CleanGame();
        openHand.clear();
        exchange.clear();
        world.runFor(10s);
        EXPECT_EQ(ends, 1);
    }
}

TEST_F(TableView, TheExchangeTakesFourCardsAndMarksTheNewOnesWhereTheyLand) {
    sitDown(threeSeats);
    ExchangeView exchange(screen);
    exchange.open([] {});

    // Four is the limit: the fifth tap, on slot 6, changes nothing. The slots come back in
    // ascending order, not in the order of the taps.
    for (const int slot : {15, 0, 9, 5, 6}) tapCard(slot);
    EXPECT_EQ(exchange.chosenSlots(), (std::vector{0, 5, 9, 15}));
    EXPECT_TRUE(ada.canTap("gommeliChangeCardsBtn"));
    // A tap on a chosen card takes it back, and with three chosen the button can no longer be
    // tapped.
    tapCard(9);
    EXPECT_FALSE(ada.canTap("gommeliChangeCardsBtn"));

    const CardSet gained = cards("QS AH AC KD");
    // Four cards leave and four come, so the hand is again sixteen. The flip takes about 1.2 s,
    // which the three seconds below outlast.
    exchange.CallCardFlip({0, 5, 14, 15}, Hand((sixteen.cards() - cards("AS TH 3D 2D")) | gained), gained, [] {});
    world.runFor(3s);
    const auto marked = [&] {
        CardSet set;
        for (const HeldCard* held : screen.hand().cards())
            if (held->find("Mark")) set.insert(held->card);
        return set;
    };
    // Compared by card, not by slot, since the new cards are sorted in and lie elsewhere than
    // those they replace: QS, for one, goes between KS and 9S.
    EXPECT_EQ(marked(), gained);
    // Orange, so that it is not taken for the gold of a coin or of the main button.
    constexpr Color markOrange{255, 142, 0};
    for (const HeldCard* held : screen.hand().cards()) {
        if (const auto* mark = dynamic_cast<const Box*>(held->find("Mark"))) {
            EXPECT_EQ(mark->style().border, markOrange);
            EXPECT_EQ(mark->size(), held->image.size());
        }
    }
    // Each mark shows a tag, whose middle no card that lies over its own covers.
    const std::vector<Node*> drawn = ada.client().engine.root().descendants();
    for (const HeldCard* held : screen.hand().cards()) {
        const Node* tag = held->find("NewTag");
        if (!tag) continue;
        for (const HeldCard* other : screen.hand().cards()) {
            const Rect card = Rect::around({}, other->image.size());
            // The tag's place is brought into the other card's own frame, because cards on the arc
            // are turned and their world rectangles would be larger than they are.
            const Vec2 onCard = other->image.worldTransform().unapply(tag->worldPosition());
            // Later among the descendants means drawn on top, so cards drawn earlier are left out,
            // and so is the card itself.
            if (std::ranges::find(drawn, other) > std::ranges::find(drawn, held)) {
                EXPECT_FALSE(card.contains(onCard)) << held->card.cardID() << " under " << other->card.cardID();
            }
        }
    }
    // Cards without a tag were passed over above, so the count makes sure that there were four
    // tags to look at.
    EXPECT_EQ(std::ranges::count_if(screen.hand().cards(), [](const HeldCard* held) { return held->find("NewTag"); }),
              4);
    EXPECT_TRUE(ada.sees("DiscardedCard_14"));

    exchange.DestroyCardMarks();
    world.runFor(1s);
    EXPECT_TRUE(marked().empty());
}

// timesPlayed counts from the start of the test, so the second 1 in a row means that no further
// sound came. The first own timer, before any trump choice, runs out without a sound. The trump
// choice at another seat is silent itself but lets the next own move timer warn, once.
TEST_F(TableView, TheWarningSoundsOnceAfterATrumpChoiceAndOnlyForTheOwnRing) {
    const auto runOut = [&](Slot slot, MoveTimers::Kind kind) {
        screen.timers().start(slot, kind, 21s);
        world.runFor(23s);
        return ada.audio.timesPlayed("warning");
    };
    EXPECT_EQ(runOut(Bottom, MoveTimers::Kind::Bid), 0);
    EXPECT_EQ(runOut(Top, MoveTimers::Kind::Trump), 0);
    EXPECT_EQ(runOut(Bottom, MoveTimers::Kind::Move), 1);
    EXPECT_EQ(runOut(Bottom, MoveTimers::Kind::Move), 1);

    // Another trump choice would allow another warning; closing and opening the screen must undo
    // that, so the count stays at 1.
    runOut(Top, MoveTimers::Kind::Trump);
    screen.close();
    screen.open();
    EXPECT_EQ(runOut(Bottom, MoveTimers::Kind::Move), 1) << "the next table starts afresh";
}

/// The table screen at each size that the pictures of the screens are taken at.
class TableViewOnEachScreen : public TableView, public testing::WithParamInterface<Vec2> {
protected:
    TableViewOnEachScreen() : TableView(GetParam()) {}

    // Looks at the left and right edges alone; how far a node reaches up or down is not checked.
    void expectAcrossTheScreen(const Node& node) const {
        const Rect canvas = Rect::around({}, ada.client().engine.canvasSize());
        const Rect rect = node.worldRect();
        EXPECT_TRUE(rect.left >= canvas.left && rect.right <= canvas.right) << node.path();
    }

    void expectCardsOnTheScreen() {
        world.runFor(1s);
        for (const HeldCard* held : screen.hand().cards()) expectAcrossTheScreen(held->image);
    }

    /// What the layout check finds a second later that mentions `part`.
    std::vector<std::string> findingsOn(std::string_view part) {
        world.runFor(1s);
        std::vector<std::string> found;
        for (const std::string& finding : sim::checkLayout(ada.client().ui))
            if (finding.find(part) != std::string::npos) found.push_back(finding);
        return found;
    }
};

// The last argument names each run by its size, such as 750x1334. GoogleTest accepts only letters,
// digits and underscores there, hence the x and the whole numbers.
INSTANTIATE_TEST_SUITE_P(Sizes, TableViewOnEachScreen,
                         testing::Values(Vec2{750, 1334}, Vec2{1125, 2436}, Vec2{1536, 2048}), [](const auto& size) {
                             return std::to_string(static_cast<int>(size.param.x)) + "x" +
                                    std::to_string(static_cast<int>(size.param.y));
                         });

TEST_P(TableViewOnEachScreen, EveryCardOfAFullOrAClosedUpRowIsOnTheScreen) {
    expectCardsOnTheScreen();
    sitDown(threeSeats);
    expectCardsOnTheScreen();

    ExchangeView exchange(screen);
    exchange.open([] {});
    for (const int slot : {12, 13, 14, 15}) tapCard(slot);
    ASSERT_EQ(exchange.chosenSlots(), (std::vector{12, 13, 14, 15}));
    expectCardsOnTheScreen();
}

TEST_P(TableViewOnEachScreen, TheCardsToExchangeKeepClearOfTheSideSeats) {
    sitDown(threeSeats);
    ExchangeView exchange(screen);
    exchange.open([] {});
    const auto clearance = [](const Rect& a, const Rect& b) {
        // The widest of the four gaps, negative when the rectangles overlap. With a from 0 to 100
        // across and b from 130 to 200 at the same height, the first pair gives max(-200, 30) =
        // 30, and the vertical pair is negative.
        return std::max(std::max(a.left - b.right, b.left - a.right), std::max(a.top - b.bottom, b.top - a.bottom));
    };
    const Node& panel = *ada.client().engine.root().find("gommeliChangeCardsPanel");
    for (const Node* frame : panel.children()) {
        if (frame->name() != "Frame") continue;
        for (const Slot side : {Left, Right}) {
            const SeatView& seat = screen.seats()[side];
            for (const std::string& part : {std::string("Plate"), "ProfilePicture_" + std::to_string(indexOf(side))})
                EXPECT_GE(clearance(frame->worldRect(), seat.find(part)->worldRect()), 24) << part;
        }
    }
}

TEST_P(TableViewOnEachScreen, EveryGiftButtonIsWholeOnTheScreenAndClearOfThePicture) {
    const auto giftFindings = [&] { return findingsOn("sendGift"); };
    for (const TableLayout* layout : {&fourSeats, &threeSeats}) {
        sitDown(*layout);
        for (const Slot slot : slots) screen.seats()[slot].show({.name = "Bot" + std::to_string(indexOf(slot))});
        EXPECT_THAT(giftFindings(), IsEmpty()) << layout->titleKey;
    }
    for (const Slot dummy : {Left, Right}) {
        sitDown(fourSeats);
        for (const Slot slot : slots) screen.seats()[slot].show({.name = "Bot" + std::to_string(indexOf(slot))});
        OpenHandView openHand(screen);
        openHand.openColumn(dummy, thirteen);
        EXPECT_THAT(giftFindings(), IsEmpty()) << indexOf(dummy);
    }
}

TEST_P(TableViewOnEachScreen, TricksAgainstAContractKeepClearOfTheirIcon) {
    for (const Slot slot : slots) {
        screen.seats()[slot].show({.name = "Bot" + std::to_string(indexOf(slot))});
        screen.seats().showTricks(slot, 13, 13);
    }
    world.runFor(1s);
    for (const std::string& finding : sim::checkLayout(ada.client().ui))
        EXPECT_EQ(finding.find("Badge"), std::string::npos) << finding;
}

TEST_P(TableViewOnEachScreen, ThePlayedCardsLeaveEverySeatAndTheTrickInSight) {
    const Node& root = ada.client().engine.root();
    int position = 1;
    for (const Slot slot : slots) {
        screen.seats()[slot].show({.name = "Bot" + std::to_string(indexOf(slot))});
        // The position is rank and place in the trick at once. The lookup below takes the card of
        // a slot to be DeskCard_ with its index plus 1, which holds as long as slots runs in index
        // order.
        screen.desk().placeCard(slot, Card(Suit::Hearts, static_cast<Rank>(position)), position);
        ++position;
    }
    screen.playedCards().OpenOpenedCardsPanel();
    world.runFor(1s);
    const Rect panel = root.find("openedCardsPanel")->worldRect();
    for (const Slot slot : slots) {
        const SeatView& seat = screen.seats()[slot];
        for (const std::string& part : {std::string("Plate"), "ProfilePicture_" + std::to_string(indexOf(slot))})
            EXPECT_FALSE(panel.overlaps(seat.find(part)->worldRect())) << part;
        const std::string card = "DeskCard_" + std::to_string(indexOf(slot) + 1);
        EXPECT_FALSE(panel.overlaps(screen.desk().find(card)->worldRect())) << card;
    }
    EXPECT_THAT(findingsOn("openedCardsPanel"), IsEmpty());
}

/// The longest of the quick-chat sentences in each language.
std::vector<std::string_view> longestQuickChats() {
    // One entry per language, in the order tr, en, de, fr. They are views into the text rows, and
    // an entry stays empty if no row qualifies.
    std::vector<std::string_view> longest(4);
    for (const TextRow& row : numberedTexts()) {
        const auto isIn = [&row](const auto& keys) { return std::ranges::find(keys, row.key) != std::end(keys); };
        const bool isQuickChat = isIn(sceneKey::quickChatTab0) || isIn(sceneKey::quickChatTab2);
        if (!isQuickChat) continue;
        const std::array texts{row.tr, row.en, row.de, row.fr};
        // Length here is the number of stored chars, not the width on the screen, and of two
        // equally long the earlier row stays.
        for (std::size_t language = 0; language < texts.size(); ++language)
            if (texts[language].size() > longest[language].size()) longest[language] = texts[language];
    }
    return longest;
}

TEST_P(TableViewOnEachScreen, ChatBalloonsLeaveTheSeatsAndTheTrickInSight) {
    const Node& root = ada.client().engine.root();
    const auto play = [&](std::initializer_list<Slot> played) {
        for (const Slot slot : played) {
            // Cards are placed by seat, not by turn, so that the card of a seat has the same name
            // whoever has played.
            const int position = static_cast<int>(indexOf(slot)) + 1;
            screen.desk().placeCard(slot, Card(Suit::Hearts, static_cast<Rank>(position)), position);
        }
        world.runFor(1s);
    };
    // Needs a balloon at each seat, since their bodies are looked up without a check for null.
    // Cards are optional: a seat that has not played has no DeskCard_ and is passed over.
    const auto expectClear = [&](const std::string& table) {
        for (const Slot slot : slots) {
            const Rect body = root.find("Balloon_" + std::to_string(indexOf(slot)) + "/Look/Body")->worldRect();
            for (const Slot other : slots) {
                const SeatView& seat = screen.seats()[other];
                for (const Node* part : {seat.find("Plate"), &seat.picture()})
                    EXPECT_FALSE(body.overlaps(part->worldRect()))
                        << table << ": " << indexOf(slot) << " over " << part->path();
                const std::string card = "DeskCard_" + std::to_string(indexOf(other) + 1);
                if (const Node* placed = screen.desk().find(card)) {
                    EXPECT_FALSE(body.overlaps(placed->worldRect()))
                        << table << ": " << indexOf(slot) << " over " << card;
                }
            }
        }
        // A notice that is hidden or has faded out altogether covers nothing and is not measured.
        for (const Node* notice : root.findTagged(tableNoticeTag))
            if (notice->isShown() && notice->worldAlpha() > 0)
                for (const Slot slot : slots) {
                    const Rect body = root.find("Balloon_" + std::to_string(indexOf(slot)) + "/Look/Body")->worldRect();
                    EXPECT_FALSE(body.overlaps(notice->worldRect()))
                        << table << ": " << indexOf(slot) << " over " << notice->path();
                }
        EXPECT_THAT(findingsOn("Balloon"), IsEmpty()) << table;
        for (const Text* text : sim::textsInSight(ada.client().engine))
            if (text->path().find("Balloon") != std::string::npos) {
                EXPECT_FALSE(text->overflows()) << table << ": " << text->path();
            }
    };
    // Every seat says the longest quick-chat sentence of each language at once.
    const auto chatAfter = [&](const std::string& table, std::initializer_list<Slot> played) {
        screen.desk().clear();
        play(played);
        for (const std::string_view words : longestQuickChats()) {
            for (const Slot slot : slots) screen.balloons().chat(slot, verbatim(std::string(words)), 3s);
            world.runFor(1s);
            expectClear(table + ", " + std::string(words));
        }
    };
    // With all that a seat shows in play: its name, its tricks and its total.
    for (const Slot slot : slots) {
        screen.seats()[slot].show({.name = "Maximiliane Schwarzenberger"});
        screen.seats().showTricks(slot, 0);
        screen.seats().showTotal(slot, 2);
    }
    chatAfter("four", {Bottom, Right, Top, Left});
    screen.balloons().ClearBalloons();
    // The declarer's, with the open hand along the top and his partner's seat in line below it.
    OpenHandView openHand(screen);
    openHand.placeRow(thirteen, Trump::Spades);
    chatAfter("open hand", {Bottom, Right, Top, Left});
    screen.balloons().ClearBalloons();
    // The dummy's, told above his seat that his partner plays for him.
    openHand.showDummyNotice();
    chatAfter("the dummy's notice", {Right, Top});
    openHand.withdraw();
    world.runFor(1s);
    screen.balloons().ClearBalloons();
    // He plays from it, on his partner's clock, whose cards then lie in two rows on a narrow screen and push the line
    // down; the partner's place in the trick waits for the card he chooses, and the balloons make way for it once he
    // has.
    openHand.offer(thirteen.cards(), [](Card) {});
    screen.timers().start(Top, MoveTimers::Kind::Move, 75s);
    screen.timers().start(Bottom, MoveTimers::Kind::Proxy, 75s);
    chatAfter("two rows", {Left, Bottom, Right});
    openHand.withdraw();
    // No new chat is started: the last sentence was said a second ago and stands for 3 s, so after
    // the second that play takes the same balloons are still up when they are measured again.
    play({Top});
    expectClear("the partner's card played");
    // What the table tells him over it, as a move made for him and the stake brought down.
    screen.notices().showTimedOut();
    screen.notices().showStakeReduced();
    chatAfter("banners", {Bottom, Right});
}

TEST_P(TableViewOnEachScreen, ANoticeThatComesWhileChatBalloonsStandIsNotUnderThem) {
    const Node& root = ada.client().engine.root();
    for (const Slot slot : slots) {
        screen.seats()[slot].show({.name = "Maximiliane Schwarzenberger"});
        screen.seats().showTricks(slot, 0);
        screen.seats().showTotal(slot, 2);
    }
    struct Case {
        std::string table;
        std::function<void(OpenHandView&)> before;
        std::function<void(OpenHandView&)> comes;
    };
    // The notice comes a second after every seat has said the longest sentence of a language.
    const std::vector<Case> cases{
        {"the dummy's notice", [](OpenHandView&) {}, [](OpenHandView& hand) { hand.showDummyNotice(); }},
        {"the partner's card to play", [](OpenHandView& hand) { hand.placeRow(thirteen, Trump::Spades); },
         [](OpenHandView& hand) { hand.offer(cards("AS KS 9S 2S"), [](Card) {}); }},
    };
    for (const std::string_view words : longestQuickChats()) {
        for (const Case& each : cases) {
            const std::string table = each.table + ", " + std::string(words);
            OpenHandView openHand(screen);
            each.before(openHand);
            world.runFor(1s);
            // Ten seconds, since the balloons must outlast both the notice's arrival after 1 s and
            // the measurement after 2 s.
            for (const Slot slot : slots) screen.balloons().chat(slot, verbatim(std::string(words)), 10s);
            world.runFor(1s);
            each.comes(openHand);
            world.runFor(1s);
            int shown = 0;
            for (const Node* notice : root.findTagged(tableNoticeTag)) {
                if (!notice->isShown()) continue;
                ++shown;
                for (const Slot slot : slots) {
                    const Rect body = root.find("Balloon_" + std::to_string(indexOf(slot)) + "/Look/Body")->worldRect();
                    EXPECT_FALSE(body.overlaps(notice->worldRect()))
                        << table << ": " << indexOf(slot) << " over " << notice->path();
                }
            }
            // Without a visible notice the loop above would have compared nothing and the case
            // would pass.
            EXPECT_GT(shown, 0) << table;
            EXPECT_THAT(findingsOn("Balloon"), IsEmpty()) << table;
            screen.balloons().ClearBalloons();
            sitDown(fourSeats);
        }
    }
}

TEST_P(TableViewOnEachScreen, EveryPlayableCardOfTheOpenHandHasATouchSizedPlaceToTap) {
    const Node& root = ada.client().engine.root();
    std::vector<Card> order;
    for (const Card card : thirteen.cards()) order.push_back(card);
    const auto rectOf = [&](Card card) {
        return root.find("playerCardsHandoutParent/HeldCard/Card_" + std::to_string(*thirteen.slotOf(card)))
            ->worldRect();
    };
    // Each card lies over those before it in the row's order.
    const auto openSquareOf = [&](std::size_t at) {
        // Collects the cards after this one, which can hide part of it; the last card has none
        // over it, so its whole rectangle is open.
        std::vector<Rect> above;
        for (std::size_t other = at + 1; other < order.size(); ++other) above.push_back(rectOf(order[other]));
        return sim::openSquare(rectOf(order[at]), above);
    };
    OpenHandView openHand(screen);
    openHand.placeRow(thirteen, Trump::Spades);
    // The last two offer more cards than a narrow screen has room for side by side.
    for (const char* playable : {"AS KS 9S 2S", "QH TH 3H", "JC 8C 4C AD 7D", "AD 7D 2D", "AS 2S JC 4C 2D",
                                 "AS KS 9S 2S QH TH 3H JC 8C 4C AD", "AS KS 9S 2S QH TH 3H JC 8C 4C AD 7D 2D"}) {
        openHand.offer(cards(playable), [](Card) {});
        world.runFor(1s);
        std::vector<Rect> row;
        for (const Card card : order) row.push_back(rectOf(card));
        // It reads left to right, and on in a second row below the first where one has no room.
        int rows = 1;
        // Each card must lie to the right of the one before at the same height, or else it opens a
        // new row at least a touch size lower. If the eighth of thirteen dropped down, rows would
        // go from 1 to 2; a second drop would make 3 and fail.
        for (std::size_t at = 1; at < row.size(); ++at) {
            if (row[at].left > row[at - 1].left && row[at].top == row[at - 1].top) continue;
            ++rows;
            EXPECT_GE(row[at].top - row[at - 1].top, theme::touchSize) << playable << ": card " << at;
        }
        EXPECT_LE(rows, 2) << playable;
        for (std::size_t at = 0; at < row.size(); ++at) {
            if (cards(playable).contains(order[at])) {
                EXPECT_GE(openSquareOf(at), theme::touchSize) << playable << ": card " << at;
            }
        }
        // The partner's seat, the trump and the button that brings the bar back make way for a second row.
        for (const char* below :
             {"Seat_2/Widgets/Plate", "Seat_2/Widgets/ProfilePicture_2", "kozSmallImageEsli", "topBarBtn"})
            for (const Rect& card : row) {
                EXPECT_FALSE(root.find(below)->worldRect().overlaps(card)) << below;
            }
        EXPECT_THAT(findingsOn("playerCardsHandoutParent"), IsEmpty()) << playable;
        EXPECT_THAT(findingsOn("OpenHand"), IsEmpty()) << playable;
        // Raised by a first tap, the first card stays on the screen; the one that the next tap plays keeps its place.
        const auto isPlayable = [&](Card card) { return cards(playable).contains(card); };
        // Every list above must name a card of thirteen: first is dereferenced without a check.
        // For QH TH 3H it finds QH at index 4, and the search for the second goes on from index 5
        // to TH.
        const auto first = std::ranges::find_if(order, isPlayable);
        ada.tap("playerCardsHandoutParent/HeldCard/Card_" + std::to_string(*thirteen.slotOf(*first)));
        EXPECT_THAT(findingsOn("playerCardsHandoutParent"), IsEmpty()) << playable << ", one raised";
        const auto second = std::ranges::find_if(std::next(first), order.end(), isPlayable);
        if (second != order.end()) {
            ada.tap("playerCardsHandoutParent/HeldCard/Card_" + std::to_string(*thirteen.slotOf(*second)));
            world.runFor(1s);
            EXPECT_GE(openSquareOf(static_cast<std::size_t>(second - order.begin())), theme::touchSize)
                << playable << ", the second raised";
        }
        openHand.withdraw();
        world.runFor(1s);
        for (const Card card : order)
            EXPECT_EQ(rectOf(card).top, rectOf(order.front()).top) << playable << ": one row again";
    }
}

TEST_P(TableViewOnEachScreen, ABannerLeavesEverySeatsPictureInSight) {
    for (const Slot slot : slots) screen.seats()[slot].show({.name = "Bot" + std::to_string(indexOf(slot))});
    // The spaces around the word pick the findings in which one node covers another, whatever
    // their names.
    const auto coverings = [&] { return findingsOn(" covers "); };
    screen.notices().showTimedOut();
    EXPECT_THAT(coverings(), IsEmpty());
    screen.notices().leaveTable();
    world.runFor(1s);

    // Under the bar, where the lobby's banners stand, one covers the top seat's picture.
    ada.client().ui.bannerEdge = BannerEdge::Top;
    screen.notices().showStakeReduced();
    // The counterpart: a banner in this place must be reported, and for this picture alone, which
    // shows that the empty result above comes from the banner's place and not from a check that
    // sees nothing.
    EXPECT_THAT(coverings(), ElementsAre(HasSubstr("covers Screens/PanelGame/Seats/Seat_2/Widgets/ProfilePicture_2")));
}

TEST_P(TableViewOnEachScreen, TheStakeStaysReadableWhenTheBarMakesWayForTheOpenRow) {
    screen.topBar().showStake(500);
    OpenHandView openHand(screen);
    openHand.placeRow(thirteen, Trump::Spades);
    openHand.offer(thirteen.cards(), [](Card) {});
    world.runFor(1s);
    for (const std::string& finding : sim::checkLayout(ada.client().ui))
        EXPECT_EQ(finding.find("coinForGameText"), std::string::npos) << finding;
}

TEST_P(TableViewOnEachScreen, TheDummysColumnLeavesTheOtherNamesAndTheCardsOnTheDeskInSight) {
    const Rect canvas = Rect::around({}, ada.client().engine.canvasSize());
    for (const Slot side : {Right, Left}) {
        SCOPED_TRACE(indexOf(side));
        sitDown(fourSeats);
        for (const Slot slot : slots) screen.seats()[slot].show({.name = "Bot" + std::to_string(indexOf(slot))});
        OpenHandView openHand(screen);
        openHand.openColumn(side, thirteen);
        // The card is thrown from the dummy's side and looked at twice: after 100 ms, on its way,
        // for the drawing order, and a second later, landed, for its place.
        screen.desk().throwCard(side, card("5C"), 1);
        world.runFor(100ms);

        const Node& root = ada.client().engine.root();
        const Node* column = root.find("player_" + std::to_string(indexOf(side)) + "_esCardsParent");
        ASSERT_TRUE(column);
        const Rect columnRect = column->worldRect();
        // The narrower of the two margins counts, so one bound of 8 serves a column at either
        // side.
        EXPECT_GE(std::min(columnRect.left - canvas.left, canvas.right - columnRect.right), 8) << "off the edge";
        EXPECT_GE(columnRect.top, canvas.top + screen.geometry().topBarHeight);

        const std::vector<Node*> drawn = root.descendants();
        const Node* flying = root.find("DeskCard_1");
        // Each find gives a place in the drawing order; later means on top, so the flying card
        // must come after the column.
        EXPECT_GT(std::ranges::find(drawn, flying), std::ranges::find(drawn, column))
            << "the dummy's card leaves from under the column";
        world.runFor(1s);
        EXPECT_FALSE(columnRect.overlaps(flying->worldRect()));

        std::vector<const Node*> clear{root.find("chatBtn")};
        for (const Slot slot : slots) {
            const SeatView& seat = screen.seats()[slot];
            const std::string number = std::to_string(indexOf(slot));
            for (const std::string& part : {std::string("Plate"), "ProfilePicture_" + number, "sendGift_" + number}) {
                const Node* node = seat.find(part);
                ASSERT_TRUE(node) << part;
                // The column takes the place of the dummy's own name.
                if (slot == side && part == "Plate")
                    EXPECT_FALSE(node->isShown());
                else
                    clear.push_back(node);
            }
        }
        for (const Node* node : clear) {
            ASSERT_TRUE(node);
            EXPECT_TRUE(node->isShown()) << node->path();
            EXPECT_FALSE(columnRect.overlaps(node->worldRect())) << node->path();
            if (node->name() == "Plate") expectAcrossTheScreen(*node);
        }
    }
}

// Thirteen cards less two leave eleven, and those must lie where the first eleven of the deal lay.
// KS and QH come from inside the column, so the cards after them have to move up for that.
TEST_F(TableView, ThePlayedCardsOfTheDummysColumnLeaveNoGaps) {
    OpenHandView openHand(screen);
    openHand.openColumn(Right, thirteen);
    world.runFor(1s);
    const Node& column = *ada.client().engine.root().find("player_1_esCardsParent");
    const auto places = [&] {
        std::vector<Vec2> at;
        for (const Node* card : column.children()) at.push_back(card->position());
        return at;
    };
    const std::vector<Vec2> dealt = places();
    for (const Card card : cards("KS QH")) openHand.removeCard(card);
    world.runFor(1s);
    EXPECT_EQ(places(), std::vector(dealt.begin(), dealt.end() - 2));
}

TEST_F(TableView, ADefenderIsShownTheDummysTurnAtHisColumn) {
    for (const Slot dummy : {Right, Left}) {
        OpenHandView openHand(screen);
        openHand.openColumn(dummy, thirteen);
        openHand.showDummyToMove(dummy, 21s);
        world.runFor(1s);
        const Node& root = ada.client().engine.root();
        const Rect column = root.find("player_" + std::to_string(indexOf(dummy)) + "_esCardsParent")->worldRect();
        const Rect arrow = root.find("esliArrow")->worldRect();
        // The arrow must lie within the column's height and less than 40 from one of its sides. It
        // may stand left or right of the column, so the smaller of the two gaps is taken.
        EXPECT_TRUE(arrow.top > column.top && arrow.bottom < column.bottom) << indexOf(dummy);
        EXPECT_LT(std::min(std::abs(arrow.right - column.left), std::abs(column.right - arrow.left)), 40)
            << indexOf(dummy);
        // The arrow is looked up by name from the root, so one left from this round could be
        // measured in the next.
        openHand.clear();
    }
}

}  // namespace
}  // namespace vantorra
