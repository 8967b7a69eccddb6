/*
 * Checks how nodes are placed, found, destroyed, shown and drawn, and how text is fitted to its
 * box. The node tests build a small tree under the fixture's root, change it, and read the result
 * from the nodes or from a DrawList. World coordinates start in the middle of the screen and y
 * grows downwards, so expected positions are distances from the centre.
 */
#include "platform/engine/DrawList.h"
#include "platform/engine/EngineFixture.h"
#include "platform/engine/Text.h"

namespace vantorra {
namespace {

using EngineScene = EngineFixture;

constexpr BoxStyle white{.fill = Color{}};

// The reference screen is 750 by 1334, so its bottom edge lies at 667 and the bar at 667 - 50 =
// 617. Stretched, the bar is 750 - 20 = 730 wide, and 40 in from its right edge is 365 - 40 = 325.
TEST_F(EngineScene, AnchoredNodesFollowTheEdgesOfAnyScreen) {
    Node& bar = root.add("Bar", {{0, -50}, {-20, 100}, Anchor::Bottom, Stretch::Width});
    Node& close = bar.add("Close", {{-40, 0}, {72, 72}, Anchor::Right});
    EXPECT_AT(close.worldPosition(), 325, 617);
    engine.setScreenSize({375, 800});
    EXPECT_AT(close.worldPosition(), 325, 750);
    // The smaller ratio sets the scale: min(2000 / 750, 2668 / 1334) = 2. The world is then 1000
    // by 1334, and the button sits at 500 - 10 - 40 = 450.
    engine.setScreenSize({2000, 2668});
    EXPECT_AT(close.worldPosition(), 450, 617);
    EXPECT_AT(engine.screenToWorld({2000, 0}), 500, -667);
}

TEST_F(EngineScene, WorldPositionsPassThroughTurnedAndScaledParents) {
    Node& parent = root.add("Parent", {{100, 100}, {50, 50}});
    parent.setRotation(90);
    parent.setScale(2);
    Node& child = root.add("Child", {{100, 160}, {10, 20}, Anchor::Centre});
    // Reparenting keeps the world position, not the size: the offset (0, 60), turned back by 90
    // degrees and halved, is (30, 0), while the 10 by 20 box doubles and turns to 40 by 20.
    child.setParent(parent);
    EXPECT_AT(child.position(), 30, 0);
    EXPECT_AT(child.worldPosition(), 100, 160);
    EXPECT_AT(child.worldRect().size(), 40, 20);
}

TEST_F(EngineScene, FindTakesAnyDepthAndPrefersWhatIsShown) {
    Node& shop = root.add("Shop");
    Node& hidden = shop.add("Bar").add("Close");
    Node& shown = root.add("Friends").add("Close");
    // Comes first among the children, so a match on the end of a name would return it instead.
    root.add("AutoClose").setSiblingIndex(0);
    shop.setActive(false);
    EXPECT_EQ(root.find("Close"), &shown);
    // Names in a path may skip levels, here Bar, but must keep their order, and the node searched
    // from is not matched itself.
    EXPECT_EQ(root.find("Shop/Close"), &hidden);
    EXPECT_EQ(root.find("Bar/Shop/Close"), nullptr);
    EXPECT_EQ(shop.find("Shop/Close"), nullptr);
    EXPECT_EQ(hidden.path(), "Shop/Bar/Close");

    root.add("Later").add("Close").setActive(false);
    EXPECT_EQ(root.findShown("Close"), &shown);
    EXPECT_EQ(root.findShown("Shop/Close"), nullptr);
    shown.setActive(false);
    EXPECT_EQ(root.find("Close"), &hidden) << "of the hidden, the first drawn";
    EXPECT_EQ(root.findShown("Close"), nullptr);
}

TEST_F(EngineScene, DestructionEmptiesHandlesAtOnceOrAfterItsDelay) {
    Node& balloon = root.add("Balloon");
    const Handle<Node> text = balloon.add("Text");
    text->setTag("Chat");
    text->destroyAfter(2s);
    balloon.destroyAfter(1s);
    run(990ms);
    EXPECT_EQ(root.findTagged("Chat").size(), 1u);
    run(10ms);
    EXPECT_FALSE(text);
    EXPECT_EQ(root.childCount(), 0u);
    run(2s);
}

TEST_F(EngineScene, OnlyRealChangesOfShowingAreAnnounced) {
    Node& panel = root.add("Panel");
    Node& row = panel.add("Row");
    row.onShownChanged = [&](bool isShown) { events += isShown ? '+' : '-'; };
    panel.setActive(false);
    // No event: the row was hidden already. Showing the panel again gives none either, as the row
    // is now off itself.
    row.setActive(false);
    panel.setActive(true);
    row.setActive(true);
    row.setActive(true);
    EXPECT_EQ(events, "-+");
}

TEST_F(EngineScene, DrawsWhatCanBeSeenAndAsksForRedrawsOnlyForThat) {
    Node& panel = root.add("Panel", {.size = {100, 100}});
    panel.setAlpha(0.5f);
    panel.setClipsChildren(true);
    auto& seen = panel.add<Box>("Seen", fillParent(), white);
    seen.setAlpha(0.5f);
    panel.add<Box>("Clipped", {{200, 0}, {50, 50}}, white);
    auto& off = panel.add<Box>("Off", fillParent(), white);
    off.setActive(false);

    DrawList list;
    engine.draw(list);
    ASSERT_EQ(list.items().size(), 1u);
    // Alphas multiply down the tree: 0.5 * 0.5 * 255 = 63.75, rounded to 64.
    EXPECT_EQ(list.items()[0].state.color.a, 64);
    EXPECT_EQ(list.items()[0].state.clip, (Rect{325, 617, 425, 717}));

    off.setPosition({1, 1});
    seen.setAlpha(0.5f);
    run(1s);
    EXPECT_FALSE(engine.needsRedraw());
    seen.destroy();
    EXPECT_TRUE(engine.needsRedraw());
}

TEST_F(EngineScene, ListsAHiddenPanelAsItWillBeDrawnOnceShown) {
    root.add<Box>("Shown", {.size = {50, 50}}, white);
    Node& panel = root.add("Panel", {{0, 2000}, {300, 200}});
    panel.setActive(false);
    auto& frame = panel.add<Box>("Frame", fillParent(), BoxStyle{.fill = Color{}, .radius = 20});
    frame.setAlpha(0);
    panel.add<Text>("Title", {{0, -60}, {280, 60}}, "Friends");
    Node& tab = panel.add("Tab", {{0, 40}, {100, 60}});
    tab.setActive(false);
    tab.add<Text>("Caption", fillParent(), "Blocked");

    const auto looks = [](const DrawList& list) {
        std::vector<std::pair<Vec2, float>> found;
        // Position is left out, since the panel is moved between the two lists.
        for (const DrawItem& item : list.items()) found.emplace_back(item.state.size, item.state.transform.xAxis.x);
        return found;
    };
    DrawList hidden;
    // The transform matches the doubled screen set below: scale 2, origin at its centre.
    // Transparent, inactive and off-screen parts of the panel are listed, the visible box is not.
    hidden.rebuildHidden(root, {{2, 0}, {0, 2}, referenceSize});
    EXPECT_EQ(hidden.items().size(), 3u);

    panel.setPosition({});
    frame.setAlpha(1);
    tab.setActive(true);
    panel.setActive(true);
    engine.setScreenSize(referenceSize * 2);
    DrawList shown;
    engine.draw(shown);
    auto drawn = looks(shown);
    ASSERT_EQ(drawn.size(), 4u);
    drawn.erase(drawn.begin());
    EXPECT_EQ(looks(hidden), drawn);
}

/// Every byte is half the font size wide.
struct EvenMetrics final : TextMetrics {
    float width(std::string_view line, const Font& font) const override { return line.size() * font.size / 2; }
};

TEST(EngineText, WrapsThenShrinksThenCutsOff) {
    struct Case {
        std::string text;
        Vec2 box;
        bool wrap;
        std::string lines;
        float size;
        bool overflows;
        // Smallest size at which the text is kept on one line before it may break; 0 skips that
        // attempt.
        float oneLineDownTo = 0;
    };
    // At size 40 a byte is 20 wide, so 100 holds five; eight need 100 / 8 * 2 = 25. Sizes stop at
    // 20, half the wanted one, where ten bytes fit: seven letters and the three bytes of the
    // ellipsis. A box height of 0 sets no limit.
    for (const auto& [text, box, wrap, lines, size, overflows, oneLineDownTo] : std::initializer_list<Case>{
             {"abcde", {100, 40}, false, "abcde|", 40, false},
             {"abcdefgh", {100, 40}, false, "abcdefgh|", 25, false},
             {"abcdefghijk", {100, 40}, false, "abcdefg…|", 20, true},
             {"ab\n\ncd", {0, 0}, false, "ab||cd|", 40, false},
             {"ab cd efg", {100, 0}, true, "ab cd|efg|", 40, false},
             {"ab abcdefgh", {100, 0}, true, "ab|abcdefgh|", 25, false},  // shrinks rather than split a word
             {"abcdefghiğk", {100, 0}, true, "abcdefghi|ğk|", 20, false},
             {"abcdef ghijkl mnopqr", {100, 50}, true, "abcdef|ghijkl…|", 20, true},
             {"ab", {1, 0}, true, "…|…|", 20, true},
             // A button's caption shrinks to stay on one line, and breaks only below the floor.
             {"ab cd efg", {100, 0}, true, "ab cd efg|", 22, false, 20},
             {"ab cd efghijk", {100, 0}, true, "ab cd|efghijk|", 28, false, 20},
         }) {
        const TextLayout layout =
            layOutText(text, {.size = 40, .wrap = wrap, .oneLineDownTo = oneLineDownTo}, box, EvenMetrics{});
        std::string joined;
        for (const TextLine& line : layout.lines) joined += line.text + '|';
        EXPECT_EQ(joined, lines);
        EXPECT_EQ(layout.font.size, size) << text;
        EXPECT_EQ(layout.overflows, overflows) << text;
    }
}

TEST_F(EngineScene, ATextIsSetAgainWhenItsBoxChanges) {
    Node& row = root.add("Row", {.size = {60, 40}});
    auto& text = row.add<Text>("Text", fillParent(), "A long player name", TextStyle{.align = Align::Right});
    EXPECT_TRUE(text.overflows());
    row.setSize({600, 40});
    EXPECT_FALSE(text.overflows());
    EXPECT_AT(text.layout().lines[0].centre, 300 - text.textSize().x / 2, 0);
}

}  // namespace
}  // namespace vantorra
