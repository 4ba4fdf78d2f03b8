#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/LifecycleHost.h"
#include "engine/scene/Scene.h"

namespace engine {

class Engine;
class Object;
class Time;
class Transform;

// Called once the objects of a freshly built scene or template instance exist and before any of them
// wakes: the container injects them here. `sceneLoad` tells a scene load from an instantiation.
using ActivationHook =
    std::function<void(Scene& scene, const std::vector<GameObject*>& roots, bool sceneLoad)>;

// The life-cycle bookkeeping of every object of an engine: creating and waking objects, enabling and
// disabling components, the lists the per-frame calls walk, and deferred destruction.
class Lifecycle final : public LifecycleHost {
public:
    Lifecycle(Engine& engine, Time& time, RoutineScheduler& routines);
    Lifecycle(const Lifecycle&) = delete;
    Lifecycle& operator=(const Lifecycle&) = delete;

    // Makes a scene whose objects report here.
    std::unique_ptr<Scene> MakeScene(std::string name, int buildIndex);
    GameObject* CreateInScene(Scene& scene, std::string name, Transform* parent);
    GameObject* BuildFromTemplate(const Template& prefab, Scene& scene, Transform* parent);
    void Destroy(Object* object, float delaySeconds);
    void MoveRootTo(GameObject& root, Scene& to);
    // Destroys every object of the scene at once, with their callbacks.
    void UnloadScene(Scene& scene);
    // The prototypes' scene goes last, after every scene whose objects may still read them.
    void UnloadPrototypes() { UnloadScene(*prototypeScene_); }

    // While held, new objects and components are made but do not wake; on release the activation hook
    // runs for them and then they wake, parents first.
    void Hold() { ++holdDepth_; }
    void Release();
    class HoldScope {
    public:
        explicit HoldScope(Lifecycle& lifecycle) : lifecycle_(&lifecycle) { lifecycle_->Hold(); }
        ~HoldScope() { lifecycle_->Release(); }
        HoldScope(const HoldScope&) = delete;
        HoldScope& operator=(const HoldScope&) = delete;

    private:
        Lifecycle* lifecycle_;
    };
    // The objects released next are a load of this scene, for the activation hook.
    void MarkSceneBuild(Scene& scene) { buildingScene_ = &scene; }
    void SetActivationHook(ActivationHook hook) { activationHook_ = std::move(hook); }

    // Frame stages, in the order Engine::Frame calls them.
    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();
    void ProcessDestroys();
    void CompactBehaviours();

    // LifecycleHost
    void OnComponentAdded(Component& component) override;
    void OnActiveChanged(GameObject& object) override;
    void OnBehaviourEnabledChanged(Behaviour& behaviour) override;
    void OnParentChanged(GameObject& object) override;
    GameObject* BuildPrototype(const Template& prefab) override;
    RoutineScheduler& routines() override { return *routines_; }
    void OnPassNotOverridden(Behaviour& behaviour, FramePass pass) override;

private:
    GameObject* Build(const Template& prefab, Scene& scene, Transform* parent, bool forPrototype);
    void SyncComponent(Component& component);
    void SyncTree(GameObject& object);
    void RefreshActiveInHierarchy(GameObject& object, bool sync);
    bool LifecycleLive(const GameObject& object) const;
    void RegisterBehaviour(Behaviour& behaviour);
    void UnregisterBehaviour(Behaviour& behaviour);
    template <class F>
    void Call(Component& component, const char* what, F&& body);
    // Calls every started behaviour of the pass's list in enable order; a failure is logged and the others
    // still run.
    template <class F>
    void CallStarted(FramePass pass, const char* what, F&& call);
    void MarkStarted(Behaviour& behaviour);
    // Logs the exception being handled as a failure of `component`'s `what`.
    static void ReportFailure(Component& component, const char* what);
    void DestroyTreesNow(const std::vector<GameObject*>& roots);
    void DestroyComponentNow(Component& component);
    void CollectSubtree(GameObject& object, std::vector<GameObject*>& out);
    void MoveSubtree(GameObject& object, Scene& to);

    Engine* engine_;
    Time* time_;
    RoutineScheduler* routines_;
    std::unique_ptr<Scene> prototypeScene_;
    ActivationHook activationHook_;

    int holdDepth_ = 0;
    std::vector<Handle<GameObject>> heldObjects_;
    Scene* buildingScene_ = nullptr;

    // One list per pass, of the enabled behaviours whose class may override it, in enable order. The
    // started flag sits in the entry so that a pass reads nothing of a behaviour it will not call.
    struct PassEntry {
        Behaviour* behaviour;
        bool started;
    };
    struct PassList {
        std::vector<PassEntry> entries;
        int holes = 0;
    };
    std::array<PassList, kFramePassCount> passes_;
    // Per type key, a bit for each pass its class is known not to override.
    std::vector<std::uint8_t> passesSkipped_;
    int iterating_ = 0;
    std::vector<Handle<Behaviour>> startQueue_;
    std::vector<Handle<Behaviour>> startBatch_;

    struct DelayedDestroy {
        Handle<Object> object;
        double at;
    };
    std::vector<Handle<Object>> destroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;
};

}  // namespace engine
