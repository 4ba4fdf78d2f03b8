#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/scene/Handle.h"
#include "framework/levels/ILoopSelector.h"
#include "framework/levels/Level.h"
#include "framework/levels/StoryLevelsCollection.h"
#include "framework/saves/LevelNumSaveProperty.h"
#include "framework/saves/LevelPrevPlayedIndexSaveProperty.h"
#include "framework/saves/LevelPrevPlayedIndexWinSaveProperty.h"
#include "framework/settings/GameCoreSettings.h"
#include "framework/signals/TheSignal.h"

namespace engine {
class AssetStore;
class Container;
class Engine;
class GameObject;
class Random;
class Template;
class Transform;
}  // namespace engine

namespace OrvexCore::Game::Levels {

// Runs a game as a numbered sequence of levels: picks the level for the saved level number (the story
// first, then loops over its loopable part), loads its template from the asset store, instantiates it as a
// sub-context of the scene's context and starts it. One per process; the composition makes it and
// `instance()` reaches it. A level that cannot be loaded is logged and the level before stays.
class LevelManager {
public:
    using Settings = Game::Settings::GameCoreSettings::Levels;

    // The story collection is the asset "Levels/<storyLevelsCollection>". `staticContainer`, when given,
    // receives the manager and its save properties as instances.
    LevelManager(engine::Engine& engine, engine::AssetStore& assets, const Settings& settings,
                 engine::Container* staticContainer = nullptr);
    ~LevelManager();
    LevelManager(const LevelManager&) = delete;
    LevelManager& operator=(const LevelManager&) = delete;

    // The manager made last, or null.
    static LevelManager* instance();
    static bool initialized() { return instance() != nullptr; }

    void StartScene(engine::Container& sceneContext, engine::Transform* levelParent = nullptr);
    void RequestLevelToLoadNext(LevelRef reference) { _requestedLevel = std::move(reference); }
    int ConvertLevelNumToLoopedLevelNum(int levelNum) const {
        return ConvertLevelNumToLoopedLevelNum(levelNum, loop);
    }
    int ConvertLevelNumToLoopedLevelNum(int levelNum, int loop) const;

    int count() const { return collection ? static_cast<int>(collection->levelsRef().size()) : 0; }
    int loopableCount() const { return static_cast<int>(loopableLevelsRef.size()); }
    const LevelRefs& levelsRef() const;
    engine::Random& random() const;

    std::unique_ptr<SaveProperties::LevelNumSaveProperty> levelNumSaveProperty;
    std::unique_ptr<SaveProperties::LevelPrevPlayedIndexSaveProperty> levelPrevPlayedIndex;
    std::unique_ptr<SaveProperties::LevelPrevPlayedIndexWinSaveProperty> levelPrevPlayedIndexWin;
    std::unique_ptr<ILoopSelector> loopSelector;
    std::shared_ptr<StoryLevelsCollection> collection;
    LevelRefs loopableLevelsRef;
    bool started = false;
    engine::Container* sceneContext = nullptr;
    engine::Handle<Level> level;
    int loop = 1;
    bool selectedRandomLevel = false;
    int selectedLevelIndex = 0;
    int actualLevelIndex = 0;

    OrvexSignals::TheSignal<engine::Container*> onSceneStart;
    OrvexSignals::TheSignal<Level*> onLevelRun;

    const LevelRef& currentLevelRef() const { return _currLevelAR; }

private:
    void Initialize(engine::Container* staticContainer);
    LevelRef GetLevelAssetReference();
    void LoadAndCreateLevel(const LevelRef& reference);
    void Instantiate(const LevelRef& reference);
    void RunLevel(Level& newLevel);
    void KeepPreviousLevel(const std::string& problem);

    engine::Engine* engine_;
    engine::AssetStore* assets_;
    const Settings* settings_;
    engine::Transform* levelParent_ = nullptr;
    LevelRef _currLevelAR;
    LevelRef _prevLevelAR;
    LevelRef _requestedLevel;
    // Level templates built from loaded assets, by runtime key.
    std::map<std::string, std::unique_ptr<engine::Template>> templates_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace OrvexCore::Game::Levels
