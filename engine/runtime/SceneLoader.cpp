/*
 * Replaces the active scene on request while a second, persistent scene survives each switch. A
 * load can run at once, wait as a single pending index, or queue as an asynchronous operation; the
 * last two advance only when ProcessSceneLoads is called. All three end in SwitchToScene, which
 * unloads the old scene, builds the new one through the scene list's builder and raises the
 * unloading and loaded events around that.
 */
#include "engine/runtime/SceneLoader.h"

#include <algorithm>
#include <exception>

#include "engine/events/Log.h"
#include "engine/runtime/Lifecycle.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

SceneLoader::SceneLoader(Lifecycle& lifecycle, Event<Scene&>& loaded, Event<Scene&>& unloading,
                         int asyncLoadFrames)
    : lifecycle_(&lifecycle),
      loaded_(&loaded),
      unloading_(&unloading),
      asyncLoadFrames_(asyncLoadFrames),
      activeScene_(lifecycle.MakeScene("Untitled", -1)),
      persistentScene_(lifecycle.MakeScene("DontDestroyOnLoad", -1)) {
    // These two start out empty and have no builder to run, so they count as loaded from the
    // start; their build index of -1 matches no entry of the scene list.
    activeScene_->isLoaded_ = true;
    persistentScene_->isLoaded_ = true;
}

void SceneLoader::UnloadAll() {
    lifecycle_->UnloadScene(*activeScene_);
    lifecycle_->UnloadScene(*persistentScene_);
}

void SceneLoader::DontDestroyOnLoad(GameObject& object) {
    GameObject& root = object.transform().root().gameObject();
    if (&root != &object)
        Log::Warning("DontDestroyOnLoad only works for root objects; keeping '" + root.name() + "'");
    // Moving the root takes the object's whole tree along, so a child passed in brings its parents
    // and siblings too.
    lifecycle_->MoveRootTo(root, *persistentScene_);
}

void SceneLoader::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneList_.size()) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " is not in the scene list");
        return;
    }
    // Only one index is kept: a later valid request before the next ProcessSceneLoads replaces
    // this one, while a rejected request leaves it in place.
    pendingLoad_ = buildIndex;
}

void SceneLoader::LoadScene(std::string_view name) {
    int index = sceneList_.IndexOf(name);
    if (index < 0) {
        Log::Error("Scene '" + std::string(name) + "' is not in the scene list");
        return;
    }
    LoadScene(index);
}

bool SceneLoader::LoadSceneNow(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneList_.size()) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " is not in the scene list");
        return false;
    }
    SwitchToScene(buildIndex);
    // True means the index was valid; a builder that throws is only logged by SwitchToScene.
    return true;
}

std::shared_ptr<AsyncOperation> SceneLoader::LoadSceneAsync(int buildIndex) {
    auto operation = std::make_shared<AsyncOperation>();
    if (buildIndex < 0 || buildIndex >= sceneList_.size()) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " is not in the scene list");
        operation->failed_ = true;
        operation->isDone_ = true;
        return operation;
    }
    operation->sceneIndex_ = buildIndex;
    asyncLoads_.push_back(operation);
    return operation;
}

std::shared_ptr<AsyncOperation> SceneLoader::LoadSceneAsync(std::string_view name) {
    int index = sceneList_.IndexOf(name);
    if (index < 0) {
        Log::Error("Scene '" + std::string(name) + "' is not in the scene list");
        auto operation = std::make_shared<AsyncOperation>();
        operation->failed_ = true;
        operation->isDone_ = true;
        return operation;
    }
    return LoadSceneAsync(index);
}

void SceneLoader::ProcessSceneLoads() {
    if (pendingLoad_ >= 0) {
        int index = pendingLoad_;
        // Cleared before the switch, so that a LoadScene called by a callback during it is kept
        // for the next call rather than wiped.
        pendingLoad_ = -1;
        SwitchToScene(index);
    }
    const int frames = std::max(1, asyncLoadFrames_);
    for (auto& operation : asyncLoads_) {
        operation->frames_ = std::min(operation->frames_ + 1, frames);
        // Waiting loads all advance together and stop at 0.9 until activated: with 3 frames the
        // steps are 0.3, 0.6 and 0.9. The minimum of 1 frame above rules out dividing by zero.
        operation->progress_ = 0.9f * static_cast<float>(operation->frames_) / static_cast<float>(frames);
    }
    if (asyncLoads_.empty()) return;
    // Loads activate one at a time, in the order they were asked for.
    auto head = asyncLoads_.front();
    // A first load that is not ready or not allowed to activate also holds back those behind it,
    // even if they are ready.
    if (head->frames_ < frames || !head->allowSceneActivation_) return;
    // Removed before the switch because callbacks may queue more loads; the copied pointer in head
    // keeps the operation alive.
    asyncLoads_.erase(asyncLoads_.begin());
    SwitchToScene(head->sceneIndex_);
    head->progress_ = 1.0f;
    head->isDone_ = true;
    head->completed.Invoke(*head);
}

void SceneLoader::SwitchToScene(int buildIndex) {
    // Listeners are told first, while the old scene's objects still exist.
    unloading_->Invoke(*activeScene_);
    lifecycle_->UnloadScene(*activeScene_);
    activeScene_ = lifecycle_->MakeScene(sceneList_.NameAt(buildIndex), buildIndex);
    {
        // The hold lets the builder finish before any object wakes. Leaving this block releases
        // it, so objects wake before the scene is marked loaded and the loaded event is raised.
        // After an exception, whatever was built so far stays in the active scene.
        Lifecycle::HoldScope hold(*lifecycle_);
        lifecycle_->MarkSceneBuild(*activeScene_);
        try {
            sceneList_.BuilderAt(buildIndex)(*activeScene_);
        } catch (const std::exception& e) {
            Log::Error("Scene '" + activeScene_->name() + "' failed to build: " + e.what());
        } catch (...) {
            Log::Error("Scene '" + activeScene_->name() + "' failed to build with an unknown error");
        }
    }
    activeScene_->isLoaded_ = true;
    loaded_->Invoke(*activeScene_);
}

}  // namespace engine
