/*
 * Gives engine tests a ready engine whose time they advance by hand, and a string in which
 * callbacks record their order.
 */
#pragma once

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"

namespace vantorra {

class EngineFixture : public testing::Test {
protected:
    void run(Ticks duration, Ticks frame = 10ms) {
        // The last frame is cut to what is left: 250ms in frames of 70ms gives 70, 70, 70 and 40.
        for (; duration > 0ms; duration -= frame) engine.update(std::min(duration, frame));
    }

    /// A callback that adds `word` to `events`.
    std::function<void()> note(const std::string& word) {
        return [this, word] { events += word; };
    }

    ApproximateTextMetrics metrics;
    Engine engine{referenceSize, metrics};
    Node& root = engine.root();
    Input& input = engine.input();
    std::string events;
};

#define EXPECT_AT(point, expectedX, expectedY) \
    EXPECT_NEAR((point).x, expectedX, 0.01);   \
    EXPECT_NEAR((point).y, expectedY, 0.01)

}  // namespace vantorra
