/*
 * Checks that tasks and tweens keep exact times, whatever the frame length, and stop with what
 * owns them. Tests start steps on the fixture's engine, advance time with run, and compare the
 * string the callbacks wrote, so both the calls and their order count. An owner or a node may
 * vanish inside a callback.
 */
#include <memory>

#include "platform/engine/EngineFixture.h"
#include "platform/engine/Tasks.h"
#include "platform/engine/Tweens.h"

namespace vantorra {
namespace {

class EngineTasks : public EngineFixture {
protected:
    Tasks tasks{engine};
};

TEST_F(EngineTasks, RunInDueOrderAtTheirExactTimesWhateverTheFrameLength) {
    for (const Ticks frame : {1ms, 33ms, 5000ms}) {
        events.clear();
        const Ticks start = engine.now();
        const auto stamp = [&](const std::string& name) {
            return [&, name] { events += name + std::to_string((engine.now() - start) / 1ms) + ' '; };
        };
        tasks.start().after(130ms, stamp("a")).after(0.13s, stamp("b"));
        // The name lets the next pass replace this endless task; with start, the ticks of earlier
        // passes would go on.
        tasks.restart("tick").every(10ms, 100ms, stamp("t"));
        tasks.after(130ms, stamp("c"));
        run(300ms, frame);
        // In a callback now() is the due time, not the frame's end. a and c fall due together and
        // run in the order they were started; b counts from a, 130 + 130 = 260.
        EXPECT_EQ(events, "t10 t110 a130 c130 t210 b260 ") << frame.count();
    }
}

TEST_F(EngineTasks, RestartReplacesAndStartAdds) {
    tasks.start("turn").after(1s, note("a"));
    tasks.start("turn").after(1s, note("b"));
    tasks.restart("turn").after(2s, note("c"));
    // In its last step a task no longer counts as running, and c has finished just before, so this
    // writes d.
    tasks.start("turn").after(2s, [&] { events += tasks.isRunning("turn") ? "running" : "d"; });
    EXPECT_EQ(engine.timeUntilDue(), 2s);
    run(3s);
    EXPECT_EQ(events, "cd");
    EXPECT_EQ(engine.timeUntilDue(), std::nullopt);
}

TEST_F(EngineTasks, AStepWithoutDelayWaitsForTheNextFrame) {
    int runs = 0;
    std::function<void()> again = [&] {
        ++runs;
        // Run within the same frame, this would never return; instead three frames of 10ms give
        // three runs.
        tasks.after(0s, again);
    };
    tasks.after(0s, again);
    tasks.start().when([&] { return runs == 3; }, note("ready")).after(20ms, note(" later"));
    run(30ms);
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(events, "ready");
    run(20ms);
    EXPECT_EQ(events, "ready later");
}

TEST_F(EngineTasks, FrameAndFixedStepsAccountForAllTheTime) {
    float seconds = 0;
    int steps = 0;
    tasks.start().eachFrame([&](float elapsed) { seconds += elapsed; });
    tasks.start().eachFixedStep([&] { ++steps; });
    run(1s, 33ms);
    EXPECT_NEAR(seconds, 1, 1e-4);
    // Fixed steps are 20ms apart, whatever the frames: 1000 / 20 = 50.
    EXPECT_EQ(steps, 50);
}

TEST_F(EngineTasks, EndWithTheirOwnerEvenFromInsideACallback) {
    auto component = std::make_unique<Tasks>(engine);
    // The callback destroys the object that holds it. The word is too long for the usual in-place
    // string storage, so reading it afterwards needs a closure that still lives.
    component->start().every(10ms, [&, word = std::string(40, 'a')] {
        component.reset();
        events += word.front();
    });
    component->after(10ms, note("never"));

    Node& node = root.add("Node");
    Tasks ofNode{node};
    ofNode.start().after(10ms, [&] { node.destroy(); }).after(1ms, note("never"));
    run(100ms, 100ms);
    EXPECT_EQ(events, "a");
}

class EngineTweens : public EngineFixture {
protected:
    Tweens tweens{engine};
    Node& a = root.add("A");
    Node& b = root.add("B");
};

TEST_F(EngineTweens, StepsFollowOrJoinAndStartFromTheValueTheyFind) {
    tweens.sequence()
        .append(moveTo(a, {100, 0}, 100ms).ease(Ease::Linear).then(note("moved ")))
        .join(fadeTo(b, 0, 100ms).delay(100ms).onStart(note("fading ")))
        .wait(50ms)
        .append(moveXTo(a, 200, 100ms))
        .then(note("done"));
    run(50ms);
    EXPECT_AT(a.position(), 50, 0);
    EXPECT_EQ(b.alpha(), 1);
    a.setPosition({0, 7});
    run(250ms, 70ms);
    // The last move runs from 250ms to 350ms and is half done. The default ease is at 0.75 by
    // then, so x is 100 + 75. The first move went on to set both coordinates, so the 7 is gone.
    EXPECT_AT(a.position(), 175, 0);
    EXPECT_EQ(b.alpha(), 0);
    EXPECT_EQ(events, "moved fading ");
    run(50ms);
    EXPECT_EQ(a.position(), (Vec2{200, 0}));
    EXPECT_EQ(events, "moved fading done");
    EXPECT_FALSE(engine.isAnimating());
}

TEST_F(EngineTweens, LeftoverTimeIsCarriedIntoWhatACallbackStartsAndIntoTheNextLoop) {
    tweens.sequence().wait(10ms).then([&] { tweens.play(moveXTo(a, 1000, 1s).ease(Ease::Linear)); });
    tweens.sequence().append(moveXTo(b, 30, 30ms).ease(Ease::Linear)).append(moveXTo(b, 0, 0s)).loop();
    run(100ms, 50ms);
    // The move starts at 10ms, inside the first frame, and so has run 90ms; the loop of 30ms has
    // gone round three times and is 10ms into the fourth.
    EXPECT_AT(a.position(), 90, 0);
    EXPECT_AT(b.position(), 10, 0);
    b.killTweens();
    // An empty loop takes no time and must end rather than spin.
    tweens.sequence().loop();
    run(1s);
    EXPECT_FALSE(tweens.isPlaying());
}

TEST_F(EngineTweens, KillingLeavesTheValueAndCallsNothing) {
    const std::function<void()> killers[] = {[&] { a.killTweens(); }, [&] { tweens.kill("slide"); },
                                             [&] { tweens.killAll(); }, [&] { tweens.restart("slide"); }};
    for (const auto& kill : killers) {
        a.setPosition({});
        tweens.sequence("slide").append(moveXTo(a, 100, 100ms).ease(Ease::Linear).then(note("x"))).then(note("y"));
        run(50ms);
        EXPECT_TRUE(a.isTweening());
        kill();
        EXPECT_FALSE(a.isTweening());
        run(1s);
        EXPECT_AT(a.position(), 50, 0);
    }
    EXPECT_EQ(events, "");
}

TEST_F(EngineTweens, ASequenceOutlivesOneOfItsNodesButNotAll) {
    tweens.play(fadeTo(a, 0, 1s).then(note("a"))).join(fadeTo(b, 0, 1s)).then(note("both"));
    tweens.play(scaleTo(a, 0, 1s)).then(note("only a"));
    run(100ms);
    a.destroy();
    run(1s);
    EXPECT_EQ(events, "both");
}

TEST_F(EngineTweens, ACallbackMayDestroyItsNodeOrItsOwner) {
    auto component = std::make_unique<Tweens>(engine);
    component->play(fadeTo(a, 0, 10ms).then([&] { component.reset(); })).then(note("never"));
    tweens.play(fadeTo(b, 0, 10ms).onStart([&] { b.destroy(); }).then(note("never"))).then(note("never"));
    // Its fade is over when the node goes, so the wait still runs and the last callback comes at
    // 70ms.
    tweens.play(fadeTo(a, 0, 20ms).then([&] { a.destroy(); })).wait(50ms).then(note("after"));
    run(100ms);
    EXPECT_EQ(events, "after");
}

}  // namespace
}  // namespace vantorra
