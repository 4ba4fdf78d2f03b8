#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/runtime/Engine.h"
#include "engine/runtime/HeadlessDriver.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"

namespace engine::testing {

// An engine stepped in frames of 1/64 s, so that every time in these tests is an exact sum of frames.
struct TweenFixture : ::testing::Test {
    static constexpr double kFrame = 1.0 / 64.0;
    Engine engine;
    HeadlessDriver driver{engine, kFrame};
    TweenManager& tweens = engine.tweens();

    Transform& MakeTransform(const char* name = "Box") { return engine.CreateGameObject(name)->transform(); }
    void Run(double seconds) { driver.Step(static_cast<int>(std::lround(seconds / kFrame))); }
};

}  // namespace engine::testing
