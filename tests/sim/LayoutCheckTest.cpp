#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "account/ui/Buttons.h"
#include "account/ui/PanelAnimator.h"
#include "sim/shots/LayoutCheck.h"
#include "support/UiRig.h"

namespace vantorra::sim {
namespace {

using testing::Contains;
using testing::ElementsAre;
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

}  // namespace
}  // namespace vantorra::sim
