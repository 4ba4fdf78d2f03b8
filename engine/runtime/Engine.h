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
#include "engine/runtime/EnabledComponents.h"
#include "engine/runtime/Lifecycle.h"
#include "engine/runtime/SceneLoader.h"
#include "engine/scene/AsyncOperation.h"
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
class WebRequests;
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

// One running game: it owns its clock, randomness, subsystems and services, keeps its objects' life
// cycle (Lifecycle) and scenes (SceneLoader), and advances them one frame at a time.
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
    SceneList& sceneList() { return scenes_.sceneList(); }
    TemplateLibrary& templates() { return templates_; }
    // The enabled components that systems read each frame (cameras, virtual cameras), by kind.
    EnabledComponents& enabledComponents() { return enabled_; }
    const EnabledComponents& enabledComponents() const { return enabled_; }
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
    // Web requests answer in the frame; none go out until the app gives the platform's back end.
    WebRequests& net() { return *net_; }
    void SetAnalytics(std::shared_ptr<Analytics> analytics);
    // The renderer draws at the end of each frame; until one is set (and when null is set) a renderer
    // that draws nothing stands in.
    void SetRenderer(Renderer* renderer);
    Renderer& renderer() const { return *renderer_; }

    // --- objects ---
    Scene& activeScene() { return scenes_.activeScene(); }
    const Scene& activeScene() const { return scenes_.activeScene(); }
    // The scene of objects kept across scene loads.
    Scene& persistentScene() { return scenes_.persistentScene(); }
    const Scene& persistentScene() const { return scenes_.persistentScene(); }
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
    void LoadScene(int buildIndex) { scenes_.LoadScene(buildIndex); }
    void LoadScene(std::string_view name) { scenes_.LoadScene(name); }
    // Builds and activates the scene at once; for start-up and tests.
    bool LoadSceneNow(int buildIndex) { return scenes_.LoadSceneNow(buildIndex); }
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex) {
        return scenes_.LoadSceneAsync(buildIndex);
    }
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name) {
        return scenes_.LoadSceneAsync(name);
    }
    Event<Scene&> sceneLoaded;
    Event<Scene&> sceneUnloading;

    // The container's hook (see ActivationHook).
    void SetActivationHook(ActivationHook hook) { lifecycle_.SetActivationHook(std::move(hook)); }

    // While held, new objects and components are made but do not wake; on release the activation hook
    // runs for them and then they wake, parents first.
    class ActivationHold {
    public:
        explicit ActivationHold(Engine& engine) : scope_(engine.lifecycle_) {}

    private:
        Lifecycle::HoldScope scope_;
    };

private:
    EngineConfig config_;
    Time time_;
    Random random_;
    RoutineScheduler routines_;
    Lifecycle lifecycle_;
    TemplateLibrary templates_;
    EnabledComponents enabled_;
    SceneLoader scenes_;
    std::unique_ptr<SaveStore> saves_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<NavigationWorld> navigation_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<UISystem> ui_;
    std::unique_ptr<Renderer> nullRenderer_;
    Renderer* renderer_ = nullptr;
    std::unique_ptr<PlatformHaptics> ownHaptics_;
    PlatformHaptics* haptics_ = nullptr;
    std::shared_ptr<Analytics> analytics_;
    std::unique_ptr<WebRequests> net_;
};

template <class T>
T* Engine::FindObjectOfType(bool includeInactive) const {
    if (T* found = scenes_.activeScene().FindObjectOfType<T>(includeInactive)) return found;
    return scenes_.persistentScene().FindObjectOfType<T>(includeInactive);
}

template <class T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) const {
    auto out = scenes_.activeScene().FindObjectsOfType<T>(includeInactive);
    auto kept = scenes_.persistentScene().FindObjectsOfType<T>(includeInactive);
    out.insert(out.end(), kept.begin(), kept.end());
    return out;
}

}  // namespace engine
