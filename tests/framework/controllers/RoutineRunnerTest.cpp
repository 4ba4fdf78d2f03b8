/*
 * Tests of a runner that starts coroutines on a scene component and keeps track of them by owner
 * address and optional label. A ticking routine writes its name once per frame, so counting names
 * tells how long each one ran. The fixture gives the runner its event provider first, since
 * without a living one nothing can be started.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/events/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/HeadlessDriver.h"
#include "engine/scene/GameObject.h"
#include "framework/controllers/RoutineRunner.h"

namespace {

using OrvexCore::Game::Behaviours::SceneEventProvider;
using OrvexCore::Game::Controllers::RoutineRunner;

struct RoutineRunnerTest : ::testing::Test {
    RoutineRunnerTest() {
        runner.uep = engine.CreateGameObject("SceneEventProvider")->AddComponent<SceneEventProvider>();
    }

    // Writes its name into the journal every frame, for `frames` frames.
    engine::Routine Ticker(std::string name, int frames) {
        // The name is a by-value parameter, so the coroutine keeps its own copy; a reference to
        // the caller's temporary would dangle after the first suspension.
        for (int i = 0; i < frames; ++i) {
            journal.push_back(name);
            // Suspends only after writing, so the first entry is made during Run itself, before
            // the driver steps.
            co_await engine::NextFrame{};
        }
    }
    int Count(const std::string& name) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), name));
    }

    engine::Engine engine;
    engine::HeadlessDriver driver{engine};
    RoutineRunner runner;
    std::vector<std::string> journal;
    int owner = 0;
    int other = 0;
};

TEST_F(RoutineRunnerTest, RunsRoutinesOnTheEventProvider) {
    engine::RoutineHandle handle = runner.Run(Ticker("a", 3));
    EXPECT_EQ(journal, (std::vector<std::string>{"a"}));
    driver.Step(5);
    EXPECT_EQ(Count("a"), 3);
    EXPECT_FALSE(handle.running());
}

TEST_F(RoutineRunnerTest, ASingleRunStopsWhatRunsUnderTheSameId) {
    engine::LogCapture log;
    engine::RoutineHandle first = runner.Run(&owner, Ticker("first", 100), "move");
    driver.Step(2);
    // The final true asks for a single run. The match is by id alone: the labels differ, yet the
    // first routine is stopped, with a warning.
    engine::RoutineHandle second = runner.Run(&owner, Ticker("second", 100), "other label", true);

    EXPECT_FALSE(first.running());
    EXPECT_TRUE(second.running());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    driver.Step(3);
    // One entry at the start plus one for each step: 1 + 2 for the first routine, 1 + 3 for the
    // second.
    EXPECT_EQ(Count("first"), 3);
    EXPECT_EQ(Count("second"), 4);
}

TEST_F(RoutineRunnerTest, AFinishedRoutineStillCountsAsRunningForSingle) {
    runner.Run(&owner, Ticker("short", 1));
    // The routine has long ended after these steps, but its key stays registered, so the single
    // run below still warns.
    driver.Step(3);
    engine::LogCapture log;
    runner.Run(&owner, Ticker("next", 1), true);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

TEST_F(RoutineRunnerTest, StopTakesOnlyTheFirstKeyOfAnId) {
    engine::RoutineHandle a = runner.Run(&owner, Ticker("a", 100), "one");
    engine::RoutineHandle b = runner.Run(&owner, Ticker("b", 100), "two");
    engine::RoutineHandle c = runner.Run(&other, Ticker("c", 100));

    // Different labels give the owner two keys, and each call removes one: first "a", then "b".
    // The other owner's routine is untouched.
    runner.Stop(&owner);
    EXPECT_FALSE(a.running());
    EXPECT_TRUE(b.running());
    runner.Stop(&owner);
    EXPECT_FALSE(b.running());
    EXPECT_TRUE(c.running());
    // The owner has no key left, and the call must simply return.
    runner.Stop(&owner);
}

TEST_F(RoutineRunnerTest, DisposeStopsEverythingUnlessTheProviderIsGone) {
    engine::RoutineHandle a = runner.Run(&owner, Ticker("a", 100));
    engine::RoutineHandle b = runner.Run(&other, Ticker("b", 100), "label");
    runner.Dispose();
    EXPECT_FALSE(a.running());
    EXPECT_FALSE(b.running());

    // Leaves a registered routine behind, so that the second Dispose meets an entry whose provider
    // has been destroyed.
    runner.Run(&owner, Ticker("c", 100));
    engine.Destroy(&runner.uep->gameObject());
    driver.Step();
    runner.Dispose();
    engine::LogCapture log;
    // Without a provider Run logs one error and returns a handle that tests false.
    EXPECT_FALSE(runner.Run(Ticker("d", 1)));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

}  // namespace
