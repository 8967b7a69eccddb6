/*
 * Plays a user's input against buttons, lists, carousels, dropdowns and text fields, and checks
 * what they report and draw. Points are world coordinates with the origin at the centre of the
 * screen, where most widgets here are placed. A press, its moves and its release are separate
 * calls; run passes the time between them and lets motion come to rest.
 */
#include "platform/engine/Carousel.h"
#include "platform/engine/DrawList.h"
#include "platform/engine/Dropdown.h"
#include "platform/engine/EngineFixture.h"
#include "platform/engine/InputField.h"

namespace vantorra {
namespace {

class EngineWidgets : public EngineFixture {
protected:
    EngineWidgets() { engine.hooks.onBack = note("back"); }

    // Finds a point of the node that nothing covers; with none, value() throws and the test fails.
    void tap(std::string_view path) { input.tap(input.reachablePoint(*root.find(path)).value()); }

    /// Leaves the pointer down, and returns where.
    Vec2 dragBy(Vec2 movement, Ticks duration) {
        constexpr int moves = 10;
        input.pointerDown({});
        for (int i = 1; i <= moves; ++i) {
            // Time passes before the move, so the speed is movement / duration: 200 over 100ms is
            // ten moves of 20, 10ms apart.
            run(duration / moves);
            input.pointerMove(movement * i / moves);
        }
        return movement;
    }

    ScrollView& addList(int rows) {
        auto& list = root.add<ScrollView>("List", {.size = {400, 500}});
        for (int i = 0; i < rows; ++i)
            list.content().add<Button>("Row" + std::to_string(i), {.size = {400, 100}}, note(std::to_string(i)));
        // Places the rows one below another. Ten rows are 1000 high in a view of 500, so the
        // offset ends at 500.
        list.stack();
        return list;
    }

    std::string drawnText() {
        DrawList list;
        engine.draw(list);
        std::string text;
        for (const DrawItem& item : list.items())
            if (const auto* line = std::get_if<Glyphs>(&item.content)) text += line->text;
        return text;
    }
};

TEST_F(EngineWidgets, ATapReachesOnlyTheTopmostEnabledButtonItBeganAndEndedOn) {
    auto& lower = root.add<Button>("Lower", {.size = {200, 100}}, note("lower "));
    auto& upper = root.add<Button>("Upper", {{50, 0}, {200, 100}}, note("upper "));
    input.tap({});
    tap("Lower");
    input.pointerDown({});
    input.pointerUp({-80, 0});
    // A disabled button still swallows the tap; it reaches the one beneath once input is ignored
    // as well.
    upper.setInteractable(false);
    input.tap({});
    upper.setIgnoresInput(true);
    input.tap({});
    EXPECT_EQ(events, "upper lower lower ");

    input.pointerDown({});
    root.add("Backdrop", fillParent()).setBlocksInput(true);
    input.pointerUp({});
    EXPECT_EQ(events, "upper lower lower ");
    EXPECT_FALSE(input.reachablePoint(lower));
}

TEST_F(EngineWidgets, AButtonShowsItsPressAtOnceAndMayDestroyItself) {
    auto& button = root.add<Button>("Button", {.size = {100, 100}});
    button.add<Box>("Face", fillParent(), BoxStyle{});
    button.onClick = [&, word = std::string(40, 'a')] {
        // Clears the function while it runs; the captured word must outlive that for the last line
        // to read it.
        button.onClick = nullptr;
        button.destroy();
        events += word.front();
    };
    input.pointerDown({});
    DrawList list;
    engine.draw(list);
    EXPECT_EQ(list.items().at(0).state.color, ButtonFeedback{}.pressedTint);
    input.pointerUp({});
    input.tap({});
    EXPECT_EQ(events, "a");
}

TEST_F(EngineWidgets, AToggleReportsOnlyThePlayersChanges) {
    auto& toggle = root.add<Toggle>("Sound", {.size = {100, 100}});
    toggle.onChanged = [&](bool isOn) { events += isOn ? "on " : "off "; };
    toggle.setOn(true);
    tap("Sound");
    tap("Sound");
    EXPECT_EQ(events, "off on ");
}

TEST_F(EngineWidgets, ADragScrollsInsteadOfTappingAndCoastsToTheEnd) {
    auto& list = addList(10);
    // Ten units are too few for a drag, so this is a tap, 250 down the view and thus on row 2.
    input.pointerUp(dragBy({0, -10}, 100ms));
    EXPECT_EQ(events, "2");
    EXPECT_FALSE(input.reachablePoint(*root.find("Row9")));

    input.pointerUp(dragBy({0, -200}, 100ms));
    EXPECT_EQ(list.offset(), 200);
    run(3s);
    EXPECT_EQ(list.offset(), 500);
    EXPECT_EQ(list.normalizedPosition(), 0);
    EXPECT_FALSE(engine.isAnimating());
    EXPECT_EQ(events, "2");

    input.wheel({}, -1);
    // Adds to the first step's target although that has not moved the list yet: 500 - 2 * 120 =
    // 260.
    input.wheel({}, -1);
    run(1s);
    EXPECT_EQ(list.offset(), 260);
    list.reveal(*root.find("Row1"));
    EXPECT_EQ(list.offset(), 100);
    list.content().destroyChildren();
    list.stack();
    EXPECT_EQ(list.offset(), 0);
}

TEST_F(EngineWidgets, OverPullReadsTheSameOnAnyListAndSpringsBack) {
    for (const int rows : {0, 100}) {
        auto& list = addList(rows);
        float atRelease = 0;
        list.onEndDrag = [&] { atRelease = list.normalizedPosition(); };
        input.pointerUp(dragBy({0, 250}, 1s));
        // Pulled by 250, half the view's height of 500, so 1 + 0.5. The content's height does not
        // enter, as the empty list shows.
        EXPECT_FLOAT_EQ(atRelease, 1.5f);
        run(2s);
        EXPECT_EQ(list.normalizedPosition(), 1);
        list.destroy();
    }
}

TEST_F(EngineWidgets, ACarouselRestsOnAPageAndKeepsItWhenAnotherIsInserted) {
    auto& carousel = root.add<Carousel>("Modes", {.size = {0, 400}, .stretch = Stretch::Width}, 500);
    for (const char* name : {"Ad", "A", "B", "C"})
        carousel.content().add<Button>(name, {.size = {450, 400}}, note(name));
    root.find("Ad")->setActive(false);
    carousel.arrange();

    struct Swipe {
        float distance;
        Ticks duration;
        int page;
    };
    // Pages are 500 apart. 60 in 1s falls back, 60 in 50ms is fast enough to turn the page, and a
    // slow 200 is far enough. Pulling beyond the first or last page changes nothing.
    for (const auto& [distance, duration, page] : std::initializer_list<Swipe>{
             {300, 100ms, 0}, {-60, 1s, 0}, {-60, 50ms, 1}, {-200, 2s, 2}, {-300, 100ms, 2}, {200, 2s, 1}}) {
        input.pointerUp(dragBy({distance, 0}, duration));
        run(2s);
        EXPECT_EQ(carousel.page(), page) << distance;
        EXPECT_EQ(carousel.pagePosition(), page) << distance;
    }
    root.find("Ad")->setActive(true);
    carousel.arrange();
    engine.setScreenSize({1000, 1334});
    // Inactive, Ad took no page; now it is page 0 and B moves from 1 to 2, staying in the middle
    // of the wider screen.
    EXPECT_EQ(carousel.page(), 2);
    EXPECT_AT(root.find("B")->worldPosition(), 0, 0);
    EXPECT_EQ(events, "");
}

TEST_F(EngineWidgets, ADropdownsListClosesOnAPickTheBackKeyOrWithItsOwner) {
    auto& dropdown = root.add<Dropdown>("Subject", {{0, 600}, {400, 80}}, DropdownStyle{});
    dropdown.setOptions({"Bug", "Idea"});
    dropdown.onChanged = [&](int value) { events += std::to_string(value); };
    tap("Subject");
    tap("Option1");
    EXPECT_EQ(drawnText(), "Idea");

    // Destroying comes last, since the dropdown is used again after the others.
    const std::function<void()> closers[] = {[&] { input.pressKey(Key::Back); }, [&] { input.tap({}); },
                                             [&] { dropdown.setActive(false); }, [&] { dropdown.destroy(); }};
    for (const auto& close : closers) {
        dropdown.setActive(true);
        tap("Subject");
        ASSERT_TRUE(dropdown.isOpen());
        close();
        run(10ms);
        EXPECT_EQ(root.find("DropdownList"), nullptr);
    }
    // With the list closed, Back reaches the hook; the earlier press was taken by the open list,
    // so the events hold a single back.
    input.pressKey(Key::Back);
    EXPECT_EQ(events, "1back");
}

TEST_F(EngineWidgets, AFieldEditsWholeCharactersAndTakesOnlyCleanText) {
    auto& field = root.add<InputField>("Name", {.size = {400, 80}}, InputFieldStyle{}, InputRules{.maxLength = 6});
    field.onSubmit = [&](const std::string& text) { events += text; };
    input.typeText("unfocused");
    tap("Name");
    // The lone lead byte, the line break and the tab are dropped, and of the rest six are kept,
    // counted by character, not byte.
    input.typeText("ç\xC3(\n\t😀ğüşöı");
    EXPECT_EQ(field.text(), "ç(😀ğüş");
    // From ç(😀ğüş the keys remove ş, 😀 and the bracket; Backspace at the start does nothing. That
    // leaves çğü with the caret after ç.
    for (const Key key :
         {Key::Backspace, Key::Left, Key::Left, Key::Backspace, Key::Home, Key::Backspace, Key::Right, Key::Delete})
        input.pressKey(key);
    input.typeText("İ");
    input.tap({-190, 0});
    input.typeText(">");
    input.pressKey(Key::Enter);
    EXPECT_EQ(events, ">çİğü");

    field.setActive(false);
    EXPECT_FALSE(field.hasFocus());
    EXPECT_EQ(engine.timeUntilDue(), std::nullopt);
}

TEST_F(EngineWidgets, AFieldKeepsItsCaretInViewAndMasksAPassword) {
    for (const bool isMultiLine : {false, true}) {
        auto& field = root.add<InputField>("Message", {.size = {300, 130}}, InputFieldStyle{},
                                           InputRules{.isMultiLine = isMultiLine});
        field.focus();
        input.typeText("first " + std::string(200, 'x') + "\n last");
        EXPECT_TRUE(drawnText().ends_with("last"));
        EXPECT_LT(drawnText().size(), 50u);
        input.pressKey(Key::Home);
        EXPECT_TRUE(drawnText().starts_with("first"));
        field.destroy();
    }
    root.add<InputField>("Password", {.size = {300, 80}}, InputFieldStyle{}, InputRules{.isPassword = true})
        .setText("şif");
    // One dot per character: şif has four bytes but gives three.
    EXPECT_EQ(drawnText(), "•••");
}

}  // namespace
}  // namespace vantorra
