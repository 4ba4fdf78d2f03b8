/*
 * Checks how coroutines started on a behaviour are suspended, resumed, stopped and reported by the
 * engine. Runner's coroutines append words to a shared vector around their waits, so its order
 * shows what has run. Starting one runs it at once up to its first wait; after that it advances
 * while the driver steps frames. The handle returned at the start tells whether the routine still
 * runs and is used to stop it or wait for it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/events/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/HeadlessDriver.h"
#include "engine/scene/Behaviour.h"

namespace engine {
namespace {

class Runner : public Behaviour {
public:
    std::vector<std::string> steps;

    Routine Seconds(float s) {
        steps.push_back("begin");
        co_await WaitForSeconds{s};
        steps.push_back("scaled");
    }
    Routine Real(float s) {
        co_await WaitForSecondsRealtime{s};
        steps.push_back("real");
    }
    Routine Frames(int n) {
        for (int i = 0; i < n; ++i) {
            co_await NextFrame{};
            steps.push_back("frame" + std::to_string(i));
        }
    }
    Routine Inner() {
        steps.push_back("inner-begin");
        co_await WaitForSeconds{0.1f};
        steps.push_back("inner-end");
    }
    Routine Outer() {
        steps.push_back("outer-begin");
        co_await Inner();
        steps.push_back("outer-end");
    }
    // Reads the flag through a pointer when the wait is checked, so the flag must live until the
    // routine ends.
    Routine Until(const bool* flag) {
        co_await WaitUntil{[flag] { return *flag; }};
        steps.push_back("until");
    }
    // Waits a frame first so that the exception comes out of a stepped frame and not out of
    // StartRoutine.
    Routine Failing() {
        co_await NextFrame{};
        throw std::runtime_error("broken routine");
    }
};

struct RoutineTest : ::testing::Test {
    // The order matters: the driver and runner are built from the engine, and members are
    // destroyed in reverse, so the engine goes last.
    Engine engine;
    HeadlessDriver driver{engine};
    Runner* runner = engine.CreateGameObject("Runner")->AddComponent<Runner>();
};

TEST_F(RoutineTest, StartingRunsToTheFirstWait) {
    runner->StartRoutine(runner->Seconds(1.0f));
    EXPECT_EQ(runner->steps, std::vector<std::string>{"begin"});
}

TEST_F(RoutineTest, ScaledWaitsFreezeAtTimeScaleZeroWhileRealTimeRuns) {
    engine.time().SetTimeScale(0.0f);
    runner->StartRoutine(runner->Seconds(0.5f));
    runner->StartRoutine(runner->Real(0.5f));
    // A second of frames passes while scaled time stands still, so just the real-time wait ends.
    // The scaled wait then needs 0.5 s after the scale returns: it is still pending at 0.45 and
    // done by 0.55.
    driver.RunSeconds(1.0);
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"begin", "real"}));
    engine.time().SetTimeScale(1.0f);
    driver.RunSeconds(0.45);
    EXPECT_EQ(runner->steps.size(), 2u);
    driver.RunSeconds(0.1);
    EXPECT_EQ(runner->steps.back(), "scaled");
}

TEST_F(RoutineTest, ZeroWaitResumesInALaterFrame) {
    runner->StartRoutine(runner->Seconds(0.0f));
    // A wait of zero still suspends; it does not run on within StartRoutine.
    EXPECT_EQ(runner->steps.size(), 1u);
    driver.Step();
    EXPECT_EQ(runner->steps.back(), "scaled");
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrame) {
    runner->StartRoutine(runner->Frames(3));
    driver.Step(2);
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"frame0", "frame1"}));
    driver.Step(5);
    EXPECT_EQ(runner->steps.size(), 3u);
}

TEST_F(RoutineTest, NestedRoutineRunsInsideItsCaller) {
    RoutineHandle outer = runner->StartRoutine(runner->Outer());
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"outer-begin", "inner-begin"}));
    EXPECT_TRUE(outer.running());
    driver.RunSeconds(0.2);
    EXPECT_EQ(runner->steps,
              (std::vector<std::string>{"outer-begin", "inner-begin", "inner-end", "outer-end"}));
    EXPECT_FALSE(outer.running());
}

TEST_F(RoutineTest, WaitsForAPredicateAndForAnotherRoutine) {
    bool flag = false;
    runner->StartRoutine(runner->Until(&flag));
    RoutineHandle frames = runner->StartRoutine(runner->Frames(2));
    // The runner and handle are parameters because a coroutine copies those into its frame, while
    // captures would stay in the lambda object and be lost with it.
    auto waitForFrames = [](Runner* r, RoutineHandle other) -> Routine {
        co_await other;
        r->steps.push_back("after-frames");
    };
    runner->StartRoutine(waitForFrames(runner, frames));
    driver.Step(3);
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"frame0", "frame1", "after-frames"}));
    flag = true;
    driver.Step();
    EXPECT_EQ(runner->steps.back(), "until");
}

TEST_F(RoutineTest, StoppedByDeactivationAndDestructionButNotByDisabling) {
    runner->StartRoutine(runner->Frames(100));
    runner->SetEnabled(false);
    driver.Step();
    EXPECT_EQ(runner->steps.size(), 1u) << "a disabled behaviour's routines keep running";
    runner->gameObject().SetActive(false);
    // Deactivation ends the routine at once, with no step needed, while for Destroy the count is
    // read after a step.
    EXPECT_EQ(engine.routines().runningCount(), 0);
    runner->gameObject().SetActive(true);
    runner->SetEnabled(true);
    runner->StartRoutine(runner->Frames(100));
    engine.Destroy(&runner->gameObject());
    driver.Step();
    EXPECT_EQ(engine.routines().runningCount(), 0);
}

TEST_F(RoutineTest, StopRoutineEndsOnlyThatRoutine) {
    RoutineHandle a = runner->StartRoutine(runner->Frames(10));
    RoutineHandle b = runner->StartRoutine(runner->Seconds(100.0f));
    runner->StopRoutine(a);
    EXPECT_FALSE(a.running());
    EXPECT_TRUE(b.running());
    driver.Step(3);
    EXPECT_EQ(runner->steps, std::vector<std::string>{"begin"});
}

TEST_F(RoutineTest, ThrowingRoutineIsLoggedAndEnds) {
    LogCapture log;
    RoutineHandle r = runner->StartRoutine(runner->Failing());
    driver.Step(2);
    EXPECT_FALSE(r.running());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "on 'Runner' failed: broken routine"));
}

TEST_F(RoutineTest, ThrowingWaitConditionEndsOnlyThatRoutine) {
    LogCapture log;
    auto failing = []() -> Routine {
        // The exception comes from the predicate, not from the coroutine's own statements, so it
        // has to be caught where the conditions are polled.
        co_await WaitUntil{[]() -> bool { throw std::runtime_error("no door"); }};
    };
    RoutineHandle bad = runner->StartRoutine(failing());
    runner->StartRoutine(runner->Frames(3));
    driver.Step(4);
    EXPECT_FALSE(bad.running());
    EXPECT_EQ(runner->steps.size(), 3u) << "the rest of the frame still runs";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "failed in its wait condition: no door"));
}

TEST_F(RoutineTest, StartOnInactiveObjectIsRefused) {
    LogCapture log;
    runner->gameObject().SetActive(false);
    EXPECT_FALSE(runner->StartRoutine(runner->Frames(1)));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

// Routines reuse the slots of ended ones; a handle of an ended routine must neither read as running nor stop
// the routine that took its slot, and it stays readable once the engine is gone.
TEST(RoutineHandleTest, HandlesOfEndedRoutinesStayEndedWhenTheirSlotIsReused) {
    RoutineHandle survivor;
    {
        Engine engine;
        HeadlessDriver driver{engine};
        Runner* runner = engine.CreateGameObject("Runner")->AddComponent<Runner>();
        RoutineHandle first = runner->StartRoutine(runner->Frames(1));
        RoutineHandle copy = first;
        // Lets the one-frame routine end, so its slot is free for one of the three started next.
        driver.Step(2);
        ASSERT_FALSE(first.running());
        std::vector<RoutineHandle> later;
        for (int i = 0; i < 3; ++i) later.push_back(runner->StartRoutine(runner->Frames(5)));
        for (const RoutineHandle& h : later) {
            EXPECT_TRUE(h.running());
            EXPECT_FALSE(h == first);
        }
        EXPECT_TRUE(copy == first);
        EXPECT_FALSE(first.running());
        runner->StopRoutine(first);
        for (const RoutineHandle& h : later)
            EXPECT_TRUE(h.running()) << "a stale handle stopped a new routine";
        EXPECT_EQ(engine.routines().runningCount(), 3);

        // A routine waiting for one that ends goes on even when the ended one's slot is taken at once.
        auto waitFor = [](Runner* r, RoutineHandle other) -> Routine {
            co_await other;
            r->steps.push_back("waited");
        };
        // Frees a slot for the waiter, so that the Frames(5) started after the next stop can land
        // in the slot being waited on. If the waiter looked only at the slot, it would see a
        // running routine and stay suspended.
        runner->StopRoutine(later[0]);
        runner->StartRoutine(waitFor(runner, later[1]));
        runner->StopRoutine(later[1]);
        runner->StartRoutine(runner->Frames(5));
        driver.Step(2);
        EXPECT_EQ(std::count(runner->steps.begin(), runner->steps.end(), "waited"), 1);
        survivor = later[2];
        // Two of its five frames are done, so the engine's destruction is what ends it. The check
        // after the scope needs a handle that does not reach into freed engine memory.
        EXPECT_TRUE(survivor.running());
    }
    EXPECT_FALSE(survivor.running());
}

}  // namespace
}  // namespace engine
