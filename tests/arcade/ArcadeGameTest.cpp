/*
 * Plays the whole arcade without a display and checks that progress outlives a restart. The first
 * engine lets the bot win three levels and is then destroyed; a second engine on the same save
 * backend has to come up at the fourth. The level manager is reached through its static instance,
 * so each engine's run waits for it to appear.
 */
#include <gtest/gtest.h>

#include <memory>

#include "arcade/ArcadeBot.h"
#include "arcade/ArcadeGame.h"
#include "arcade/MazeRound.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/HeadlessDriver.h"
#include "engine/save/MemorySaveBackend.h"
#include "framework/levels/Level.h"
#include "framework/levels/LevelManager.h"
#include "framework/ui/LevelEndWindow.h"

namespace {

engine::EngineConfig Config(std::shared_ptr<engine::SaveBackend> saves) {
    engine::EngineConfig config;
    config.assetsRoot = std::string(HOTEL_SOURCE_DIR) + "/assets";
    config.saveBackend = std::move(saves);
    // A fixed seed gives each run the same random sequence.
    config.seed = 7;
    return config;
}

// The arcade from a fresh save, played by the bot through the touch joystick.
TEST(ArcadeGame, TheBotPlaysTheFirstLevelsAndTheLevelNumberIsSaved) {
    // Shared by both engines and held here, so the saved data outlives the first one.
    auto saves = std::make_shared<engine::MemorySaveBackend>();
    {
        engine::Engine engine(Config(saves));
        engine::HeadlessDriver driver(engine);
        driver.script().SetScreenSize({1080, 1920});
        arcade::ArcadeGame game(engine);
        game.Start();
        arcade::ArcadeBot bot(engine, driver.script());
        auto* manager = [&] {
            driver.RunUntil([] { return OrvexCore::Game::Levels::LevelManager::instance() != nullptr; }, 30);
            return OrvexCore::Game::Levels::LevelManager::instance();
        }();
        ASSERT_NE(manager, nullptr);
        int frames = 0;
        int windows = 0;
        bool shown = false;
        // The cap is 7200 frames, two minutes at 60 frames a second, so a stuck bot fails the test
        // instead of hanging it. The loop stops on the frame the third window appears, so the
        // level number must already count that win before the window is tapped.
        while (windows < 3 && frames < 60 * 120) {
            bot.Act();
            driver.Step();
            ++frames;
            const auto* window = engine.FindObjectOfType<OrvexCore::Game::Views::UI::LevelWinWindow>();
            const bool now = window && window->gameObject().activeInHierarchy();
            // Counts the change from hidden to shown; a window that stays open for many frames is
            // still one win.
            if (now && !shown) ++windows;
            shown = now;
        }
        EXPECT_EQ(manager->levelNumSaveProperty->value(), 3) << "three levels won within two minutes";
        EXPECT_EQ(windows, 3) << "each win shows the win window, and a tap on it goes on";
        // Pending saves are written out before the engine goes, for the second one to read.
        engine.saves().FlushPending();
    }
    engine::Engine again(Config(saves));
    engine::HeadlessDriver driver(again);
    arcade::ArcadeGame game(again);
    game.Start();
    driver.RunUntil(
        [] {
            // The manager can exist before its level is loaded, so both are awaited.
            auto* manager = OrvexCore::Game::Levels::LevelManager::instance();
            return manager && manager->level;
        },
        60);
    auto* manager = OrvexCore::Game::Levels::LevelManager::instance();
    ASSERT_TRUE(manager && manager->level);
    EXPECT_EQ(manager->levelNumSaveProperty->value(), 3);
    // The saved number counts from zero, so 3 stands for the fourth level.
    EXPECT_EQ(manager->level->levelName(), "Snake") << "the fourth level after a restart";
}

}  // namespace
