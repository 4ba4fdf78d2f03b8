/*
 * Tests of pausing by several holders and of the gradual return to normal speed. Each holder is
 * known by an address; the time scale is 0 while at least one holds the pause, and the last
 * release starts an ease that the driver's steps carry forward.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/HeadlessDriver.h"
#include "framework/controllers/PauseController.h"

namespace {

using OrvexCore::Game::Controllers::PauseController;

struct PauseControllerTest : ::testing::Test {
    PauseControllerTest() {
        // The handlers run only when a test pauses or resumes, by which time the journal, declared
        // after the controller, exists.
        pause.onPause.On([this] { journal.push_back("pause"); });
        pause.onResume.On([this] { journal.push_back("resume"); });
    }

    engine::LogCapture quiet;
    engine::Engine engine;
    engine::HeadlessDriver driver{engine, 0.1};
    PauseController pause{&engine};
    std::vector<std::string> journal;
    // Only the addresses of these two are used, as two distinct holders; their values play no
    // part.
    int window = 0;
    int ad = 0;
};

TEST_F(PauseControllerTest, TheGameStaysPausedUntilTheLastHolderLetsGo) {
    engine::LogCapture log;
    pause.Pause(&window);
    pause.Pause(&ad);
    // The same holder again: it signals and logs once more, yet a single Resume releases it. That
    // makes three "pause" entries and, with the resume, four log lines.
    pause.Pause(&ad);
    EXPECT_TRUE(pause.paused());
    EXPECT_EQ(engine.time().timeScale(), 0.0f);

    pause.Resume(&ad);
    EXPECT_TRUE(pause.paused());
    // Time passes here to show that releasing one of two holders has not started the ease.
    driver.Step(3);
    EXPECT_EQ(engine.time().timeScale(), 0.0f);

    pause.Resume(&window);
    EXPECT_FALSE(pause.paused());
    EXPECT_EQ(journal, (std::vector<std::string>{"pause", "pause", "pause", "resume"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Info), 4);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Game Pause"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Game Resume"));
}

TEST_F(PauseControllerTest, TheTimeScaleEasesBackOverOneRealSecond) {
    pause.Pause(&window);
    pause.Resume(&window);
    // Five steps of 0.1 s are half of the ease; six more reach 1.1 s, safely past its end.
    driver.Step(5);
    const float halfway = engine.time().timeScale();
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 1.0f);
    driver.Step(6);
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 1.0f);
}

TEST_F(PauseControllerTest, PausingDuringTheEaseStopsIt) {
    pause.Pause(&window);
    pause.Resume(&window);
    driver.Step(3);
    pause.Pause(&ad);
    // Two seconds is longer than a whole ease, so one left running would have raised the scale by
    // now.
    driver.Step(20);
    EXPECT_EQ(engine.time().timeScale(), 0.0f);
}

}  // namespace
