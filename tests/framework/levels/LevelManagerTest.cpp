/*
 * Checks how the saved level number is turned into a level, loaded and moved on. Start sets up the
 * manager with a number and by default runs the level at once; Run loads again from the current
 * state. With false passed to Start, a test can subscribe or change values before the first run.
 * Bad level data shows up as logged errors, with the level before left in place or none started.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/events/Log.h"
#include "framework/levels/Level.h"
#include "framework/levels/LevelController.h"
#include "framework/levels/LevelScene.h"
#include "framework/levels/LevelStage.h"
#include "framework/signals/OCSgnl.h"

namespace {

using namespace OrvexCore::Game;
using Levels::Level;
using Settings::LoopType;

// One row: the saved number going in, then the pass, the index within that pass and the index
// among the story levels coming out.
struct LevelChoice {
    int saved;
    int loop;
    int selected;
    int actual;
};

class LevelChoiceTest : public ::testing::TestWithParam<LevelChoice> {};

// 10 story levels, the last 8 loopable: 0-9 are pass 1, 10-17 pass 2, 18-25 pass 3.
TEST_P(LevelChoiceTest, TheSavedNumberPicksThePassAndTheLevel) {
    const LevelChoice c = GetParam();
    LevelScene scene(10, 8);
    Levels::LevelManager& manager = scene.Start(c.saved);
    EXPECT_EQ(manager.loop, c.loop);
    EXPECT_EQ(manager.selectedLevelIndex, c.selected);
    EXPECT_EQ(manager.actualLevelIndex, c.actual);
    ASSERT_NE(scene.level(), nullptr);
    // The name is read from the loaded level, so this proves that the computed index is also the
    // one that was loaded.
    EXPECT_EQ(scene.level()->levelName(), "Level " + std::to_string(c.actual));
}

// After the first pass the index is (saved - 10) % 8, and the first two levels are left out. Saved
// 21 is 11 past the story, so it is index 3 of pass 3, and the actual level is 3 + 2 = 5.
INSTANTIATE_TEST_SUITE_P(RepeatLoop, LevelChoiceTest,
                         ::testing::Values(LevelChoice{0, 1, 0, 0}, LevelChoice{9, 1, 9, 9},
                                           LevelChoice{10, 2, 0, 2}, LevelChoice{17, 2, 7, 9},
                                           LevelChoice{18, 3, 0, 2}, LevelChoice{21, 3, 3, 5}));

TEST(LevelManagerTest, TheLevelIsASubContextOfTheSceneAndItsLifeSignalsComeInOrder) {
    LevelScene scene;
    engine::LogCapture log;
    std::vector<std::string> heard;
    scene.Start(0, false);
    // Subscribes to the level's own hub from within the run signal, while ready is still to come.
    scene.manager->onLevelRun.On([&](Level* level) {
        heard.push_back("run");
        level->hub->Get<Misc::OCSgnl::LevelSignals::Ready>().On([&](Level*) { heard.push_back("ready"); });
        level->hub->Get<Misc::OCSgnl::LevelSignals::Win>().On([&](Level*) { heard.push_back("win"); });
        level->hub->Get<Misc::OCSgnl::LevelSignals::Fail>().On([&](Level*) { heard.push_back("fail"); });
    });
    scene.Run();
    Level* level = scene.level();
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->started());
    EXPECT_EQ(level->hub->parent(), &scene.hub) << "the level talks on its own hub under the scene's";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Levels loop: 1"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "[LevelLoader] Start loading..."));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Info, "[LevelLoader] Loading complete. Start instantiating..."));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "[LevelLoader] Instantiating complete."));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "[Level] Starting level: <b>1</b>"));

    level->Win();
    // The first result stands: the second win and the fail send nothing, and the saved number
    // stays at 1.
    level->Win();
    level->Fail();
    EXPECT_EQ(heard, (std::vector<std::string>{"run", "ready", "win"}));
    EXPECT_TRUE(level->won());
    EXPECT_FALSE(level->failed());
    EXPECT_EQ(scene.manager->levelNumSaveProperty->value(), 1) << "a story win moves the number once";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Level times: Play time till Finish: "));

    // A revive takes a completed, failed level back to not completed.
    level->hub->Get<Misc::OCSgnl::ReviveSignals::Apply>().Dispatch();
    // The level was won here, not failed, and completed is cleared all the same.
    EXPECT_FALSE(level->completed());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST(LevelManagerTest, NextRecordsTheWinOnlyAndSkipMovesTheNumberAndRecordsAWin) {
    LevelScene scene;
    engine::LogCapture log;
    scene.Start(0);
    Level* level = scene.level();
    ASSERT_NE(level, nullptr);
    level->Fail();
    EXPECT_FALSE(scene.manager->levelPrevPlayedIndexWin->value());
    // After a loss, Next leaves the number at 0. Skip then moves it to 1 and turns the recorded
    // loss into a win.
    level->Next();
    EXPECT_EQ(scene.manager->levelNumSaveProperty->value(), 0);
    level->Skip();
    EXPECT_EQ(scene.manager->levelNumSaveProperty->value(), 1);
    EXPECT_TRUE(scene.manager->levelPrevPlayedIndexWin->value());
}

TEST(LevelManagerTest, ANonStoryLevelLeavesTheLevelNumberAlone) {
    LevelScene scene(2, 2);
    // Replaces the first level's file before Start loads it; the false makes it a non-story level.
    scene.WriteLevel("Levels/L0", "Bonus", false);
    scene.Start(0);
    ASSERT_NE(scene.level(), nullptr);
    scene.level()->Win();
    EXPECT_EQ(scene.manager->levelNumSaveProperty->value(), 0);
}

TEST(LevelManagerTest, ReachingTheCurrentStageAgainIsRefusedButStillAnnounced) {
    LevelScene scene;
    scene.Start(0);
    Level* level = scene.level();
    int reached = 0;
    level->hub->Get<Misc::OCSgnl::LevelSignals::ReachedStage>().On([&](Level*) { ++reached; });
    engine::LogCapture log;
    level->ReachedStage(Levels::LevelStage("gate"));
    // The signal goes out for this call too, though it logs an error and leaves the stage at
    // "gate".
    level->ReachedStage(Levels::LevelStage("gate"));
    EXPECT_EQ(reached, 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Same stage's id."));
    ASSERT_NE(level->currentStage(), nullptr);
    EXPECT_EQ(level->currentStage()->id(), "gate");
}

TEST(LevelManagerTest, RandomLoopNeverRepeatsAfterAWinAndReplaysAfterALoss) {
    LevelScene scene(4, 3, LoopType::RandomAfterFirst);
    Levels::LevelManager& manager = scene.Start(3, false);
    // 10 is past the 4 story levels, so the runs below draw at random from the 3 loopable ones.
    manager.levelNumSaveProperty->SetValue(10);
    int previous = -1;
    for (int round = 0; round < 30; ++round) {
        // Marks the last level as won, which is what bars it from the next draw.
        manager.levelPrevPlayedIndexWin->SetValue(true);
        scene.Run();
        EXPECT_EQ(manager.loop, manager.loop < 2 ? 1 : manager.loop);
        // The first round compares with -1 and can't fail. An even draw from 3 levels that ignored
        // the last one would pass the other 29 rounds less than once in 100,000 tries.
        EXPECT_NE(manager.selectedLevelIndex, previous);
        EXPECT_TRUE(manager.selectedRandomLevel);
        EXPECT_EQ(manager.levelPrevPlayedIndex->value(), manager.selectedLevelIndex);
        previous = manager.selectedLevelIndex;
    }
    manager.levelPrevPlayedIndexWin->SetValue(false);
    scene.Run();
    EXPECT_EQ(manager.selectedLevelIndex, previous) << "a lost level is played again";
    ASSERT_NE(scene.level(), nullptr);
    EXPECT_EQ(scene.level()->levelName(), "Level " + std::to_string(manager.actualLevelIndex));
}

TEST(LevelManagerTest, AMissingOrBrokenLevelIsLoggedAndTheLevelBeforeStays) {
    LevelScene scene(3, 3);
    scene.folder.Write("Levels/L1", R"({"levelName": "Broken", "objects": [{"shape": "Teapot"}]})");
    scene.Start(0);
    Level* first = scene.level();
    ASSERT_NE(first, nullptr);
    engine::LogCapture log;
    // Number 1 picks the file with the unknown shape. The load fails, and both the level and the
    // current reference stay with L0.
    scene.manager->levelNumSaveProperty->SetValue(1);
    scene.Run();
    EXPECT_EQ(scene.level(), first);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "'shape' is not one of"));
    EXPECT_EQ(scene.manager->currentLevelRef()->runtimeKey(), "Levels/L0");

    std::filesystem::remove(scene.folder.root() + "/Levels/L2.json");
    scene.manager->levelNumSaveProperty->SetValue(2);
    scene.Run();
    EXPECT_EQ(scene.level(), first);
    EXPECT_TRUE(first->isActiveAndEnabled());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the level before stays"));
}

TEST(LevelManagerTest, BadCollectionsAndNumbersAreLoggedAndStartNothing) {
    {
        // Each case has its own scene and log, so an error from one can't satisfy the next.
        LevelScene scene(2, 2);
        scene.folder.Write("Levels/Story", R"({"type": "SimpleStoryLevelsCollection", "levels": []})");
        engine::LogCapture log;
        scene.Start(0);
        EXPECT_EQ(scene.level(), nullptr);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has no levels"));
    }
    {
        LevelScene scene(2, 2);
        scene.settings.storyLevelsCollection.clear();
        engine::LogCapture log;
        scene.Start(0);
        EXPECT_EQ(scene.level(), nullptr);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "name no story levels collection"));
    }
    {
        // With no loopable levels, number 5 has nothing to wrap into.
        LevelScene scene(3, 0);
        engine::LogCapture log;
        scene.Start(5);
        EXPECT_EQ(scene.level(), nullptr);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "past the 3 story levels"));
    }
    {
        LevelScene scene(10, 8);
        scene.settings.levelsLoop.SetCommonValue(static_cast<LoopType>(7));
        engine::LogCapture log;
        Levels::LevelManager& manager = scene.Start(0, false);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Unknown type for loop type: 7. Set Repeat Loop"));
        // Level 3 is the second of the 8 loopable ones and pass 2 starts at number 10, so the
        // result is 11. A level number of 11 is not below the count of 10 and gives -1.
        EXPECT_EQ(manager.ConvertLevelNumToLoopedLevelNum(3, 2), 11);
        EXPECT_EQ(manager.ConvertLevelNumToLoopedLevelNum(11, 2), -1);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "levelNum should be less count."));
    }
}

TEST(LevelManagerTest, ARequestedLevelIsLoadedOnceInsteadOfTheComputedOne) {
    LevelScene scene;
    scene.Start(0, false);
    scene.manager->RequestLevelToLoadNext(std::make_shared<engine::AssetReference>("Levels/L5"));
    scene.Run();
    ASSERT_NE(scene.level(), nullptr);
    EXPECT_EQ(scene.level()->levelName(), "Level 5");
    // The request was used up by the first run, so this one goes back to the saved number 0.
    scene.Run();
    EXPECT_EQ(scene.level()->levelName(), "Level 0");

    engine::LogCapture log;
    scene.manager->RequestLevelToLoadNext(std::make_shared<engine::AssetReference>(""));
    scene.Run();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Is not valid runtime key."));
}

}  // namespace
