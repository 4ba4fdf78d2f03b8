#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/Event.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneList.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/time/Time.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Input;
class NavigationWorld;
class PhysicsWorld;
class Renderer;
class Analytics;
class PlatformHaptics;
class SaveBackend;
class SaveStore;
class TweenManager;
class UISystem;

struct EngineConfig {
    std::uint32_t seed = 1;
    // Frames an asynchronous scene load takes to reach its 0.9 hold point.
    int asyncLoadFrames = 10;
    // Where designer data (JSON) is read from.
    std::string assetsRoot = "assets";
    // Where the default save store keeps its file; null keeps it in memory (tests, throwaway runs).
    std::shared_ptr<SaveBackend> saveBackend;
    std::string saveName = "SaveFile.json";
};

// Called once the objects of a freshly built scene or template instance exist and before any of them
// wakes: the container injects them here. `sceneLoad` tells a scene load from an instantiation.
using ActivationHook =
    std::function<void(Scene& scene, const std::vector<GameObject*>& roots, bool sceneLoad)>;

// One running game: its scenes, objects, clock, randomness and services, advanced one frame at a time.
class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Advances one frame that lasted `realSeconds` of wall time. The whole frame order is here.
    void Frame(double realSeconds);

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return random_; }
    RoutineScheduler& routines() { return routines_; }
    // The default save file of the game; it outlives scene loads.
    SaveStore& saves() { return *saves_; }
    const std::string& assetsRoot() const { return config_.assetsRoot; }
    // The path of an asset under the assets root, e.g. AssetPath("Upgrades/Upgrades.json").
    std::string AssetPath(std::string_view relative) const;
    SceneList& sceneList() { return sceneList_; }
    TemplateLibrary& templates() { return templates_; }
    Input& input() { return *input_; }
    PhysicsWorld& physics() { return *physics_; }
    NavigationWorld& navigation() { return *navigation_; }
    TweenManager& tweens() { return *tweens_; }
    UISystem& ui() { return *ui_; }
    // The device's haptics; a counting stand-in until a platform back end sets its own.
    PlatformHaptics& haptics() { return *haptics_; }
    void SetHaptics(PlatformHaptics* haptics);
    // The analytics service; a local one that keeps only a count unless the app sets its own.
    Analytics& analytics() { return *analytics_; }
    void SetAnalytics(std::shared_ptr<Analytics> analytics);
    // The renderer draws at the end of each frame; none is set when running headless.
    void SetRenderer(Renderer* renderer) { renderer_ = renderer; }
    Renderer* renderer() const { return renderer_; }

    // --- objects ---
    Scene& activeScene() { return *activeScene_; }
    // The scene of objects kept across scene loads.
    Scene& persistentScene() { return *persistentScene_; }
    // Creates an object under `parent` (in the parent's scene) or as a root of the active scene.
    GameObject* CreateGameObject(std::string name = "GameObject", Transform* parent = nullptr);
    GameObject* Instantiate(const Template& prefab, Transform* parent = nullptr);
    GameObject* Instantiate(const Template& prefab, Vector3 position, Quaternion rotation,
                            Transform* parent = nullptr);
    // Null and a logged error when no template has the name.
    GameObject* Instantiate(std::string_view templateName, Transform* parent = nullptr);
    // Destroys a game object (with its children) or a component at the end of this frame, or after
    // `delaySeconds` of game time.
    void Destroy(Object* object, float delaySeconds = 0.0f);
    void DontDestroyOnLoad(GameObject& object);
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

    // --- scenes ---
    // Replaces the active scene at the end of this frame.
    void LoadScene(int buildIndex);
    void LoadScene(std::string_view name);
    // Builds and activates the scene at once; for start-up and tests.
    bool LoadSceneNow(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    Event<Scene&> sceneLoaded;
    Event<Scene&> sceneUnloading;

    // The container's hook (see ActivationHook).
    void SetActivationHook(ActivationHook hook) { activationHook_ = std::move(hook); }

    // While held, new objects and components are made but do not wake; on release the activation hook
    // runs for them and then they wake, parents first.
    class ActivationHold {
    public:
        explicit ActivationHold(Engine& engine) : engine_(&engine) { ++engine_->holdDepth_; }
        ~ActivationHold() { engine_->ReleaseHold(); }
        ActivationHold(const ActivationHold&) = delete;
        ActivationHold& operator=(const ActivationHold&) = delete;

    private:
        Engine* engine_;
    };

private:
    friend class GameObject;
    friend class Behaviour;
    friend class Template;

    // lifecycle
    void OnComponentAdded(Component& component);
    void OnActiveChanged(GameObject& object);
    void OnBehaviourEnabledChanged(Behaviour& behaviour);
    void SyncComponent(Component& component);
    void SyncTree(GameObject& object);
    void RefreshActiveInHierarchy(GameObject& object, bool sync);
    bool LifecycleLive(const GameObject& object) const;
    void ReleaseHold();
    void RegisterBehaviour(Behaviour& behaviour);
    void UnregisterBehaviour(Behaviour& behaviour);
    template <class F>
    void Call(Component& component, const char* what, F&& body);
    // Calls every started behaviour in update order; a failure is logged and the others still run.
    template <class F>
    void CallStarted(const char* what, F&& call);
    // Logs the exception being handled as a failure of `component`'s `what`.
    static void ReportFailure(Component& component, const char* what);

    // frame stages
    void RunFixedUpdates();
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void CompactBehaviours();
    void ProcessDestroys();
    void ProcessSceneLoads();

    // destruction and scenes
    void DestroyGameObjectNow(GameObject& object);
    void DestroyTreesNow(const std::vector<GameObject*>& roots);
    void DestroyComponentNow(Component& component);
    void CollectSubtree(GameObject& object, std::vector<GameObject*>& out);
    void MoveSubtree(GameObject& object, Scene& to);
    void SwitchToScene(int buildIndex);
    void UnloadScene(Scene& scene);
    GameObject* CreateInScene(Scene& scene, std::string name, Transform* parent);
    GameObject* BuildFromTemplate(const Template& prefab, Scene& scene, Transform* parent, bool forPrototype);

    EngineConfig config_;
    Time time_;
    Random random_;
    RoutineScheduler routines_;
    std::unique_ptr<SaveStore> saves_;
    SceneList sceneList_;
    TemplateLibrary templates_;
    std::unique_ptr<Scene> activeScene_;
    std::unique_ptr<Scene> persistentScene_;
    std::unique_ptr<Scene> prototypeScene_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<NavigationWorld> navigation_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<UISystem> ui_;
    Renderer* renderer_ = nullptr;
    std::unique_ptr<PlatformHaptics> ownHaptics_;
    PlatformHaptics* haptics_ = nullptr;
    std::shared_ptr<Analytics> analytics_;
    ActivationHook activationHook_;

    int holdDepth_ = 0;
    std::vector<Handle<GameObject>> heldObjects_;
    bool buildingScene_ = false;

    std::vector<Behaviour*> behaviours_;
    int behaviourHoles_ = 0;
    int iterating_ = 0;
    std::vector<Handle<Behaviour>> startQueue_;
    std::vector<Handle<Behaviour>> startBatch_;

    struct DelayedDestroy {
        Handle<Object> object;
        double at;
    };
    std::vector<Handle<Object>> destroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;

    int pendingLoad_ = -1;
    std::vector<std::shared_ptr<AsyncOperation>> asyncLoads_;
};

template <class T>
T* Engine::FindObjectOfType(bool includeInactive) const {
    if (T* found = activeScene_->FindObjectOfType<T>(includeInactive)) return found;
    return persistentScene_->FindObjectOfType<T>(includeInactive);
}

template <class T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) const {
    auto out = activeScene_->FindObjectsOfType<T>(includeInactive);
    auto kept = persistentScene_->FindObjectsOfType<T>(includeInactive);
    out.insert(out.end(), kept.begin(), kept.end());
    return out;
}

}  // namespace engine
