#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "account/UserSettings.h"
#include "account/ui/Buttons.h"
#include "account/ui/NotificationPanel.h"
#include "account/ui/PanelAnimator.h"
#include "sim/shots/LayoutCheck.h"
#include "support/UiRig.h"
#include "table/view/Balloons.h"
#include "table/view/DeskView.h"
#include "table/view/HandView.h"
#include "table/view/PlayedCardsPanel.h"
#include "table/view/SeatView.h"
#include "table/view/TableTopBar.h"

namespace vantorra::sim {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

/// A phone's screen with a bar at the top, on which each test lays out a few things.
class LayoutCheck : public testing::Test, protected UiRig {
protected:
    LayoutCheck() : UiRig("en") {}

    Button& button(std::string name, Place place, Node* parent = nullptr) {
        return (parent ? *parent : screen).add<Button>(std::move(name), place);
    }

    std::vector<std::string> findings() {
        engine.update(1s);
        return checkLayout(ui);
    }

    Node& screen = ui.layer(Layer::Screens).add("Screen", fillParent());
    Box& bar = [this]() -> Box& {
        auto& bar = screen.add<Box>("Bar", {{0, 66}, {0, 132}, Anchor::Top, Stretch::Width}, theme::barBox);
        bar.setTag(std::string(barTag));
        return bar;
    }();
};

TEST_F(LayoutCheck, PassesWhatLooksAsItShould) {
    button("Left", {{-100, 0}, {150, 88}});
    button("Right", {{100, 0}, {150, 88}});
    // A row with a button on it, and a backdrop behind all that a tap beside a dialog reaches.
    Button& row = button("Row", {{0, 200}, {580, 100}});
    button("Join", {{200, 0}, {150, 72}}, &row);
    button("Backdrop", fillParent()).setSiblingIndex(0);
    screen.add<Text>("Note", {{0, 400}, {500, 40}}, "Any purchase ends the ads between games.");
    EXPECT_THAT(findings(), IsEmpty());
}

TEST_F(LayoutCheck, NamesTheNodeAndWhatIsWrongWithIt) {
    struct Case {
        std::function<void()> lay;
        std::string finding;
    };
    const std::vector<Case> cases{
        {[&] {
             button("Small", {{0, 0}, {120, 60}});
         },
         "Screens/Screen/Small is 120x60, under the touch size"},
        {[&] {
             button("Under", {{0, 0}, {200, 88}});
             button("Over", {{150, 20}, {200, 88}});
         },
         "Screens/Screen/Over overlaps Screens/Screen/Under"},
        {[&] {
             button("Off", {{400, 0}, {120, 88}});
         },
         "Screens/Screen/Off leaves the screen"},
        {[&] {
             screen.add<Text>("Far", {{-300, 300}, {300, 40}}, "THE GAME IS STARTING");
         },
         "Screens/Screen/Far leaves the screen"},
        {[&] {
             auto& dialog = ui.layer(Layer::Dialogs).add<PanelAnimator>("Tall", fillParent(), Vec2{660, 1200});
             dialog.open();
         },
         "Dialogs/Tall/Content crosses Screens/Screen/Bar"},
    };
    for (const Case& test : cases) {
        test.lay();
        EXPECT_THAT(findings(), ElementsAre(test.finding));
        for (Node* layer : {&ui.layer(Layer::Dialogs), &screen})
            for (Node* node : layer->children())
                if (node != &bar) node->destroy();
    }
}

TEST_F(LayoutCheck, ATextInAButtonStaysOnOneLineAndClearOfItsBadge) {
    auto& play = screen.add<TextButton>("PlayNow", {{0, 0}, theme::halfButton}, ui, ButtonKind::Secondary,
                                        verbatim("JOUER IMMÉDIATEMENT, TOUT DE SUITE"));
    play.add<Box>("Badge", {{-30, 0}, {40, 40}, Anchor::Right}, theme::pillBox);
    const std::vector<std::string> found = findings();
    EXPECT_THAT(found, Contains(HasSubstr("PlayNow/Label breaks into")));
    EXPECT_THAT(found, Contains(HasSubstr("PlayNow/Label runs into Screens/Screen/PlayNow/Badge")));
}

// A line of text keeps to the straight part of its pill, and the inner part of its round ends.
TEST_F(LayoutCheck, ATextKeepsOffTheRoundEndsOfItsPill) {
    const auto pill = [&](std::string name, float y, float width) {
        auto& face = screen.add<Box>(std::move(name), {{0, y}, {width, 90}}, theme::goldBox);
        face.add<Text>("Words", fillParent(), "PLAY TOGETHER NOW", TextStyle{.size = 30});
    };
    pill("Wide", -200, 560);
    pill("Tight", 200, 340);
    EXPECT_THAT(findings(),
                ElementsAre("Screens/Screen/Tight/Words reaches into the round ends of Screens/Screen/Tight"));
}

// The lobby's gold button shrinks its longest caption to stay off its ends.
TEST_F(LayoutCheck, AButtonsCaptionShrinksToStayOffItsRoundEnds) {
    screen.add<TextButton>("PlayNow", {{0, 0}, {440, 100}}, ui, ButtonKind::Primary,
                           verbatim("JOUER IMMEDIATEMENT ICI"));
    EXPECT_THAT(findings(), IsEmpty());
}

/// How far above a part a balloon of the top seat puts the tip of its tail to cover the part's middle.
constexpr float tipAbove = 24;

/// A table's seat, a trick and what may stand over them.
class TableCheck : public LayoutCheck {
protected:
    TableCheck() {
        seat.show({.name = "Bot1", .isBot = true});
        desk.placeCard(Slot::Right, Card(Suit::Hearts, Rank::Queen), 1);
    }

    /// A balloon's look, wherever it is put.
    Node& balloonAt(Vec2 at) {
        Node& balloon = balloons.say(Slot::Top, verbatim("HAVE A NICE GAME!"), 10s);
        balloon.setPosition(at);
        return balloon;
    }

    Vec2 cardAt() { return desk.find("deskCards")->child(0).worldPosition(); }

    Preferences preferences;
    UserSettings settings{preferences};
    TableGeometry geometry{referenceSize};
    TableLayout layout;
    TableViewHooks hooks;
    SeatView& seat = screen.add<SeatView>("Seat", {.at = {-150, -300}}, ui, hooks, Slot::Right);
    HandView& hand = screen.add<HandView>("Hand", {}, settings, geometry, layout);
    DeskView& desk = screen.add<DeskView>("Desk", {}, ui, geometry, layout, hand);
    Balloons& balloons = screen.add<Balloons>("Balloons", {}, ui, geometry);
};

TEST_F(TableCheck, ABalloonBesideTheSeatsAndTheTrickPasses) {
    balloonAt({-150, 400});
    EXPECT_THAT(findings(), IsEmpty());
}

// The top seat's balloon, whose body hangs from the tip of its tail, just above each in turn.
TEST_F(TableCheck, ABalloonOverWhatTheTableIsReadByIsFound) {
    seat.showStatus(verbatim("3"));
    seat.showTotal("+12");
    auto& trump = screen.add<TrumpIcon>("Trump", {.at = {200, -500}});
    trump.show(Trump::Spades);
    auto& banner = ui.add<NotificationPanel>(Layer::Banners, "Banner", BannerLook{verbatim("TIME OVER!")});
    banner.show();
    Node& other = balloons.say(Slot::Left, verbatim("WELL PLAYED!"), 10s);
    other.setPosition({150, 200});
    engine.update(1s);
    const auto middleOf = [](const std::string& path, const Node& node) {
        return std::pair{path, node.worldPosition()};
    };
    for (const auto& [path, at] :
         {middleOf("Desk/deskCards/DeskCard_1", desk.find("deskCards")->child(0)),
          middleOf("Seat/Widgets/ProfilePicture_1", seat.picture()),
          middleOf("Seat/Widgets/Badge", *seat.find("Widgets/Badge")),
          middleOf("Seat/Widgets/totalPointsStatusText", *seat.find("Widgets/totalPointsStatusText")),
          middleOf("Trump", trump), middleOf("Banner/Content", banner.content()),
          middleOf("Balloons/Balloon_3/Look/Body/Words", *other.find("Look/Body/Words"))}) {
        balloonAt(at - Vec2{0, tipAbove});
        EXPECT_THAT(findings(), Contains(AllOf(HasSubstr("Balloon_2/Look/Body covers"), EndsWith(path))));
    }
}

TEST_F(TableCheck, TheOpenPlayedCardsPanelOverASeatIsFound) {
    auto& panel = screen.add<PlayedCardsPanel>("PlayedCards", {}, ui, geometry);
    EXPECT_THAT(findings(), IsEmpty()) << "closed";
    panel.OpenOpenedCardsPanel();
    engine.update(1s);
    seat.setPosition(panel.worldPosition());
    EXPECT_THAT(findings(), Contains("Screens/Screen/PlayedCards covers Screens/Screen/Seat/Widgets/ProfilePicture_1"));
}

// Small cards in a row, each over the one before: a square of the touch size has to be left of each to tap, which the
// last one shows whole. Neither a narrow strip nor a band along the edge of a staggered card will do; a second row
// that lies a touch lower will. While the row takes no taps, its cards are only read.
TEST_F(TableCheck, ACardToPlayShowsTheTouchSizeOfItself) {
    constexpr int cards = 8;
    struct Case {
        const char* what;
        float apart;
        /// Where each card lies, by its place in the row.
        Vec2 (*place)(int index, float apart);
        const char* first;
    };
    const auto inLine = [](int index, float apart) {
        return Vec2{(static_cast<float>(index) - cards / 2.0f) * apart, 0};
    };
    const Case cases[] = {
        {"narrow", 48, inLine, "Card_0 is open 48x48 at most, under the touch size"},
        {"wide", 80, inLine, nullptr},
        {"staggered", 48,
         [](int index, float apart) {
             return Vec2{(static_cast<float>(index) - cards / 2.0f) * apart, index % 2 == 0 ? -19.0f : 0.0f};
         },
         "Card_0 is open 48x48 at most, under the touch size"},
        {"in two rows", 80,
         [](int index, float apart) {
             const int half = cards / 2;
             return Vec2{static_cast<float>(index % half) * apart, index < half ? 0 : theme::touchSize + 1};
         },
         nullptr},
    };
    for (const Case& each : cases) {
        auto& row = screen.add<CardPicker>("Row", {.at = {0, -500}}, settings, CardPicker::Lifts{});
        for (int slot = 0; slot < cards; ++slot) {
            HeldCard& held = row.addCard(slot, Card(Suit::Spades, static_cast<Rank>(slot)));
            held.setScale(0.55f);
            held.setPosition(each.place(slot, each.apart));
        }
        EXPECT_THAT(findings(), IsEmpty()) << "taking no taps, " << each.what;
        row.offer(CardSet::all(), [](Card) {});
        const std::vector<std::string> found = findings();
        if (each.first) {
            EXPECT_THAT(found, Contains(std::string("Screens/Screen/Row/HeldCard/") + each.first)) << each.what;
            EXPECT_EQ(std::ranges::count_if(found, [](const std::string& f) { return f.ends_with("touch size"); }),
                      cards - 1)
                << each.what;
        } else {
            EXPECT_THAT(found, IsEmpty()) << each.what;
        }
        row.destroy();
    }
}

// The player's own hand overlaps in its fan, as it is meant to.
TEST_F(TableCheck, TheOwnHandMayOverlapInItsFan) {
    hand.showPlayerCard(Hand(CardSet::of(Rank::Ace) | CardSet::of(Suit::Spades)), false);
    EXPECT_THAT(findings(), IsEmpty());
}

}  // namespace
}  // namespace vantorra::sim
