/*
 * Builds a playable level scene for tests out of generated JSON. The constructor writes the levels
 * and the story that lists them into an asset folder and points the settings at that story. Start
 * makes the manager and brings up the scene container, and Run hands that container to the manager
 * and steps a few frames. Tests that put a level together by hand call Start without Run.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/di/Container.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/HeadlessDriver.h"
#include "framework/composition/SceneLoader.h"
#include "framework/levels/AssetFolder.h"
#include "framework/levels/LevelManager.h"
#include "framework/signals/SignalHub.h"

// A scene with its context and hub, the asset store and a level manager over a story of `levels` levels
// named "Levels/L0".."Levels/L<n-1>", of which the last `loopable` are replayed.
class LevelScene {
public:
    using Settings = OrvexCore::Game::Levels::LevelManager::Settings;

    explicit LevelScene(
        int levels = 10, int loopable = 8,
        OrvexCore::Game::Settings::LoopType loopType = OrvexCore::Game::Settings::LoopType::Repeat)
        : engine(Config()), driver(engine) {
        std::string story = R"({"type": "LoopedTailStoryLevelsCollection", "levels": [)";
        std::string loop = "";
        for (int i = 0; i < levels; ++i) {
            const std::string key = "Levels/L" + std::to_string(i);
            story += (i ? ", \"" : "\"") + key + "\"";
            // With 10 levels and 8 loopable, i from 2 up passes this test, so the loop list holds
            // L2 to L9 and leaves out L0 and L1.
            if (i >= levels - loopable) loop += (loop.empty() ? "\"" : ", \"") + key + "\"";
            WriteLevel(key, "Level " + std::to_string(i));
        }
        folder.Write("Levels/Story", story + "], \"loopableLevels\": [" + loop + "]}");
        settings.storyLevelsCollection = "Story";
        settings.levelsLoop.SetCommonValue(loopType);
    }

    void WriteLevel(const std::string& key, const std::string& name, bool story = true) const {
        folder.Write(key, R"({"levelName": ")" + name + R"(", "storyLevel": )" + (story ? "true" : "false") +
                              R"(, "stages": ["gate"], "objects": [{"name": "Ground", "shape": "Plane"}]})");
    }

    // Makes the manager (with `saved` completed levels) and starts the scene's level.
    OrvexCore::Game::Levels::LevelManager& Start(int saved = 0, bool run = true) {
        manager = std::make_unique<OrvexCore::Game::Levels::LevelManager>(engine, assets, settings, &scene);
        // The saved count is set before Run, so it is already in place when the manager starts a
        // level.
        manager->levelNumSaveProperty->SetValue(saved);
        scene.BindInstance(hub);
        scene.BindInstance(loader);
        scene.Start();
        scene.Initialize();
        if (run) Run();
        return *manager;
    }
    void Run() {
        manager->StartScene(scene);
        driver.Step(8);
    }
    // Null until Start has made the manager.
    OrvexCore::Game::Levels::Level* level() const { return manager ? manager->level.get() : nullptr; }

    // Declared before the engine, because Config() reads this folder's root while the engine is
    // being constructed. The manager comes last and so is destroyed first, ahead of the engine,
    // assets and scene it was given.
    AssetFolder folder;
    engine::Engine engine;
    engine::HeadlessDriver driver;
    engine::AssetStore assets{engine};
    Settings settings;
    OrvexSignals::SignalHub hub{"Scene"};
    OrvexCore::Game::Composition::SceneLoader loader{engine};
    engine::Container scene{&engine, "Scene"};
    std::unique_ptr<OrvexCore::Game::Levels::LevelManager> manager;

private:
    engine::EngineConfig Config() const {
        engine::EngineConfig config;
        config.assetsRoot = folder.root();
        return config;
    }
};
