/*
 * Chooses, loads and starts the level for the saved level number. The constructor prepares the
 * save properties, the story collection and the loop selector; each StartScene then works out the
 * loop, takes a requested level or asks the selector, and hands the reference to
 * LoadAndCreateLevel. Loading and instantiating finish in later callbacks, so these check that the
 * manager still exists and that the same reference is still wanted. The current and previous
 * references are kept as a pair, which lets a failed load step back and a successful one release
 * what it replaced.
 */
#include "framework/levels/LevelManager.h"

#include <cmath>

#include "engine/assets/AssetStore.h"
#include "engine/di/Container.h"
#include "engine/events/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/save/SaveStore.h"
#include "engine/scene/Template.h"
#include "framework/levels/LevelTemplateReader.h"
#include "framework/levels/LevelsCollectionReader.h"
#include "framework/levels/RandomLoopAfterFirstLoop.h"
#include "framework/levels/RepeatLoop.h"

namespace OrvexCore::Game::Levels {

namespace {
LevelManager* g_instance = nullptr;
// Gives levelsRef() a lasting empty list to refer to when there is no collection.
const LevelRefs kNoLevels;
}  // namespace

LevelManager::LevelManager(engine::Engine& engine, engine::AssetStore& assets, const Settings& settings,
                           engine::Container* staticContainer)
    : engine_(&engine), assets_(&assets), settings_(&settings) {
    Initialize(staticContainer);
    // Set after Initialize, so instance() does not hand out this manager half prepared.
    g_instance = this;
}

LevelManager::~LevelManager() {
    // A newer manager may have taken the pointer, and the end of an older one must not clear it.
    if (g_instance == this) g_instance = nullptr;
}

LevelManager* LevelManager::instance() {
    return g_instance;
}

const LevelRefs& LevelManager::levelsRef() const {
    return collection ? collection->levelsRef() : kNoLevels;
}

engine::Random& LevelManager::random() const {
    return engine_->random();
}

void LevelManager::Initialize(engine::Container* staticContainer) {
    engine::SaveStore& saves = engine_->saves();
    levelNumSaveProperty = std::make_unique<SaveProperties::LevelNumSaveProperty>(saves);
    levelPrevPlayedIndex = std::make_unique<SaveProperties::LevelPrevPlayedIndexSaveProperty>(saves);
    levelPrevPlayedIndexWin = std::make_unique<SaveProperties::LevelPrevPlayedIndexWinSaveProperty>(saves);

    const std::string& name = settings_->storyLevelsCollection;
    if (name.empty()) {
        engine::Log::Error("The Levels settings name no story levels collection; no level can be played.");
    } else if (const nlohmann::json* asset = assets_->LoadNow("Levels/" + name)) {
        collection = LevelsCollectionReader::Read(*asset, name);
        if (collection && collection->levelsRef().empty())
            engine::Log::Error("Levels collection '" + name + "' has no levels; no level can be played.");
    }

    if (staticContainer) {
        // The properties are injected with the store too when the container starts: the same one.
        if (!staticContainer->HasBinding<engine::SaveStore>()) staticContainer->BindInstance(saves);
        staticContainer->BindInstance(*this);
        staticContainer->BindInstance(*levelNumSaveProperty);
        staticContainer->BindInstance(*levelPrevPlayedIndex);
        staticContainer->BindInstance(*levelPrevPlayedIndexWin);
    }

    // Any value other than the two known types is logged and treated as Repeat, so a selector
    // exists in every case.
    const Game::Settings::LoopType loopType = settings_->levelsLoop.value();
    if (loopType == Game::Settings::LoopType::RandomAfterFirst) {
        loopSelector = std::make_unique<RandomLoopAfterFirstLoop>();
    } else {
        if (loopType != Game::Settings::LoopType::Repeat)
            engine::Log::Error("Unknown type for loop type: " + std::to_string(static_cast<int>(loopType)) +
                               ". Set Repeat Loop");
        loopSelector = std::make_unique<RepeatLoop>();
    }
    if (collection) loopableLevelsRef = collection->GetLoopableLevelsRef();
}

void LevelManager::StartScene(engine::Container& context, engine::Transform* levelParent) {
    sceneContext = &context;
    levelParent_ = levelParent;
    const int n = levelNumSaveProperty->value();
    // The number counts from zero. With 10 story levels and 4 loopable ones, 9 is still loop 1, 10
    // gives ceil(1 / 4) + 1 = 2, 13 gives ceil(4 / 4) + 1 = 2, and 14 gives ceil(5 / 4) + 1 = 3.
    if (n < count()) {
        loop = 1;
    } else if (loopableCount() > 0) {
        loop = static_cast<int>(std::ceil(static_cast<double>(n - count() + 1) / loopableCount())) + 1;
    }
    engine::Log::Info("Levels loop: " + std::to_string(loop));
    // Comes before the request is read, so a listener can still call RequestLevelToLoadNext for
    // this very start. It is also sent when no level can be started.
    onSceneStart.Dispatch(&context);
    if (count() == 0) {
        engine::Log::Error("There are no story levels to start.");
        return;
    }
    if (n >= count() && loopableCount() == 0) {
        engine::Log::Error("Level " + std::to_string(n) + " is past the " + std::to_string(count()) +
                           " story levels and none is loopable; no level is started.");
        return;
    }
    // A request serves one start. The selector is not asked then, so the selected and actual
    // indexes keep their earlier values.
    LevelRef reference = _requestedLevel ? std::move(_requestedLevel) : GetLevelAssetReference();
    _requestedLevel.reset();
    LoadAndCreateLevel(reference);
}

LevelRef LevelManager::GetLevelAssetReference() {
    const int index = loopSelector->GetIndex(*this);
    selectedLevelIndex = index;
    if (loop < 2) {
        actualLevelIndex = index;
        // An index out of range gives a null reference, which LoadAndCreateLevel logs and refuses.
        return index >= 0 && index < count() ? levelsRef()[static_cast<size_t>(index)] : nullptr;
    }
    if (index < 0 || index >= loopableCount()) return nullptr;
    LevelRef reference = loopableLevelsRef[static_cast<size_t>(index)];
    const LevelRefs& story = levelsRef();
    // Translates the place in the loopable list into the place in the story by asset GUID: if
    // loopable entry 1 is story entry 4, the selected index is 1 and the actual index 4.
    for (size_t i = 0; i < story.size(); ++i) {
        if (story[i]->AssetGUID() == reference->AssetGUID()) {
            actualLevelIndex = static_cast<int>(i);
            break;
        }
    }
    return reference;
}

int LevelManager::ConvertLevelNumToLoopedLevelNum(int levelNum, int inLoop) const {
    // Each loop after the first adds the loopable count: with 10 levels, all loopable, number 3 in
    // loop 3 becomes 3 + 10 * 2 = 23.
    if (count() >= levelNum) return levelNum + loopableCount() * (inLoop - 1);
    engine::Log::Error("levelNum should be less count.");
    return -1;
}

void LevelManager::LoadAndCreateLevel(const LevelRef& reference) {
    if (!reference || !reference->RuntimeKeyIsValid()) {
        engine::Log::Error("Is not valid runtime key.");
        return;
    }
    // Kept before the switch, so that KeepPreviousLevel can restore it.
    _prevLevelAR = _currLevelAR;
    _currLevelAR = reference;
    // A replay of the same level reuses the built template and skips loading, but is still posted,
    // as after a load.
    if (reference == _prevLevelAR && templates_.count(reference->runtimeKey())) {
        engine::Log::Info("[LevelLoader] Same level. Start instantiating...");
        // The weak pointer expires with the manager, so a late callback does not touch a destroyed
        // object.
        std::weak_ptr<int> alive = alive_;
        assets_->Post([this, alive, reference] {
            if (!alive.expired()) Instantiate(reference);
        });
        return;
    }
    engine::Log::Info("[LevelLoader] Start loading...");
    std::weak_ptr<int> alive = alive_;
    assets_->LoadAsync(*reference)->completed.Add([this, alive, reference](engine::AssetLoad& load) {
        // Another level may have been asked for during the load; the outdated result is then
        // dropped.
        if (alive.expired() || _currLevelAR != reference) return;
        if (load.failed()) return KeepPreviousLevel(load.error());
        std::string error;
        auto prefab = LevelTemplateReader::Build(*engine_, *load.document(), reference->runtimeKey(), error);
        if (!prefab) return KeepPreviousLevel(error);
        // Must be stored before the post, since Instantiate finds the template by its runtime key.
        templates_[reference->runtimeKey()] = std::move(prefab);
        engine::Log::Info("[LevelLoader] Loading complete. Start instantiating...");
        assets_->Post([this, alive, reference] {
            if (!alive.expired()) Instantiate(reference);
        });
    });
}

void LevelManager::KeepPreviousLevel(const std::string& problem) {
    // Logged before the step back, while the current reference still names the level that failed.
    engine::Log::Error("Level '" + (_currLevelAR ? _currLevelAR->runtimeKey() : std::string()) +
                       "' could not be loaded (" + problem + "); the level before stays.");
    _currLevelAR = _prevLevelAR;
}

void LevelManager::Instantiate(const LevelRef& reference) {
    auto it = templates_.find(reference->runtimeKey());
    // Things may have changed between the post and this call, so the template, the scene and the
    // wanted reference are checked again.
    if (it == templates_.end() || !sceneContext || _currLevelAR != reference) return;
    engine::Container* context = sceneContext->InstantiateSubContainer("Level", *it->second, levelParent_);
    Level* created = context && context->root() ? context->root()->GetComponent<Level>() : nullptr;
    if (!created) {
        // A template without a Level on its root has still put objects in the scene, and they are
        // removed here.
        if (context && context->root()) engine_->Destroy(context->root());
        return KeepPreviousLevel("its template has no Level");
    }
    engine::Log::Info("[LevelLoader] Instantiating complete.");
    // The old level is remembered and removed only after the new one runs, so a failed
    // instantiation leaves it in place.
    engine::Handle<Level> previous = level;
    level = created;
    RunLevel(*created);
    // On a change of level the old template and asset go along with the old object. On a replay
    // only the object goes, since the new level shares that template and a further replay can use
    // it again.
    if (previous && _prevLevelAR && _prevLevelAR != _currLevelAR) {
        engine_->Destroy(&previous->gameObject());
        templates_.erase(_prevLevelAR->runtimeKey());
        assets_->Release(_prevLevelAR->runtimeKey());
        _prevLevelAR.reset();
    } else if (previous && previous.get() != created) {
        engine_->Destroy(&previous->gameObject());
    }
}

void LevelManager::RunLevel(Level& newLevel) {
    started = true;
    onLevelRun.Dispatch(&newLevel);
    // After the run is announced, so that what follows the level's start (the transition overlay) hears it.
    newLevel.Initialize();
}

}  // namespace OrvexCore::Game::Levels
