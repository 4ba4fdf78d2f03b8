#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/events/Event.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneList.h"

namespace engine {

class GameObject;
class Lifecycle;

// The scenes of an engine: the active one, the one of objects kept across loads, and the loads asked for
// (at the end of the frame, at once, or asynchronously).
class SceneLoader {
public:
    SceneLoader(Lifecycle& lifecycle, Event<Scene&>& loaded, Event<Scene&>& unloading, int asyncLoadFrames);
    SceneLoader(const SceneLoader&) = delete;
    SceneLoader& operator=(const SceneLoader&) = delete;

    SceneList& sceneList() { return sceneList_; }
    Scene& activeScene() const { return *activeScene_; }
    Scene& persistentScene() const { return *persistentScene_; }

    void LoadScene(int buildIndex);
    void LoadScene(std::string_view name);
    bool LoadSceneNow(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    void DontDestroyOnLoad(GameObject& object);

    // The frame's end: the load asked for, and the progress of asynchronous loads.
    void ProcessSceneLoads();
    // Destroys the objects of every scene, with their callbacks.
    void UnloadAll();

private:
    void SwitchToScene(int buildIndex);

    Lifecycle* lifecycle_;
    Event<Scene&>* loaded_;
    Event<Scene&>* unloading_;
    int asyncLoadFrames_;
    SceneList sceneList_;
    std::unique_ptr<Scene> activeScene_;
    std::unique_ptr<Scene> persistentScene_;
    int pendingLoad_ = -1;
    std::vector<std::shared_ptr<AsyncOperation>> asyncLoads_;
};

}  // namespace engine
