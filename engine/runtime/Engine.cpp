/*
 * Wires one game together and fixes what happens in which order within a frame. The constructor
 * builds the services after the clock, scheduler, life cycle and scene loader they work beside,
 * and the destructor unloads objects while those services still stand. Frame is the one place that
 * advances them all; object and scene requests are passed on to the life cycle and the loader,
 * with the active scene filled in where no parent names another.
 */
#include "engine/runtime/Engine.h"

#include "engine/input/Input.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/net/WebRequests.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/core/Analytics.h"
#include "engine/platform/core/NullRenderer.h"
#include "engine/platform/core/PlatformHaptics.h"
#include "engine/save/MemorySaveBackend.h"
#include "engine/save/SaveStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UISystem.h"

namespace engine {

// Members are initialised in the order the class declares them, so the config is in place before
// its seed is read, and the clock and scheduler exist before the life cycle takes them.
Engine::Engine(EngineConfig config)
    : config_(std::move(config)),
      random_(config_.seed),
      routines_(time_),
      lifecycle_(*this, time_, routines_),
      templates_(lifecycle_),
      scenes_(lifecycle_, sceneLoaded, sceneUnloading, config_.asyncLoadFrames) {
    auto backend = config_.saveBackend ? config_.saveBackend : std::make_shared<MemorySaveBackend>();
    saves_ = std::make_unique<SaveStore>(backend, config_.saveName);
    input_ = std::make_unique<Input>();
    physics_ = std::make_unique<PhysicsWorld>(*this);
    navigation_ = std::make_unique<NavigationWorld>();
    tweens_ = std::make_unique<TweenManager>(*this);
    ui_ = std::make_unique<UISystem>(*this);
    nullRenderer_ = std::make_unique<NullRenderer>();
    renderer_ = nullRenderer_.get();
    ownHaptics_ = std::make_unique<DesktopHaptics>();
    haptics_ = ownHaptics_.get();
    analytics_ = std::make_shared<LocalAnalytics>();
    net_ = std::make_unique<WebRequests>();
}

Engine::~Engine() {
    // Objects go first, while the services they unregister from still exist.
    scenes_.UnloadAll();
    // Prototypes live in the life cycle's own scene, apart from the loader's scenes, so they need
    // a call of their own.
    lifecycle_.UnloadPrototypes();
}

void Engine::Frame(double realSeconds) {
    time_.BeginFrame(realSeconds);
    input_->BeginFrame();
    ui_->ProcessInput(*input_);
    // Objects that woke since the last frame (a scene loaded at its end) start before their first fixed
    // step, so no trigger reaches a component that has not started.
    lifecycle_.RunStarts();
    while (time_.NextFixedStep()) {
        lifecycle_.RunFixedUpdates();
        physics_->Step(time_.fixedDeltaTime());
    }
    time_.EndFixedSteps();
    // Fixed updates and physics callbacks may have enabled more behaviours; this second run starts
    // them before this frame's updates.
    lifecycle_.RunStarts();
    lifecycle_.RunUpdates();
    routines_.ResumeDue();
    tweens_->Update(time_.deltaTime(), time_.unscaledDeltaTime());
    net_->Update(time_.unscaledDeltaTime());
    lifecycle_.RunLateUpdates();
    lifecycle_.ProcessDestroys();
    scenes_.ProcessSceneLoads();
    // Destroys and scene unloads leave holes in the pass lists, so packing comes after both.
    lifecycle_.CompactBehaviours();
    // Everything that changes state has run by here: the frame's changes reach the disk at once.
    saves_->FlushPending();
    renderer_->Render(*this);
}

void Engine::SetRenderer(Renderer* renderer) {
    renderer_ = renderer ? renderer : nullRenderer_.get();
}

void Engine::SetAnalytics(std::shared_ptr<Analytics> analytics) {
    analytics_ = analytics ? std::move(analytics) : std::make_shared<LocalAnalytics>();
}

void Engine::SetHaptics(PlatformHaptics* haptics) {
    haptics_ = haptics ? haptics : ownHaptics_.get();
}

std::string Engine::AssetPath(std::string_view relative) const {
    // With the root "assets", "Upgrades/Upgrades.json" gives "assets/Upgrades/Upgrades.json"; a
    // root that already ends in a slash gets no second one.
    if (config_.assetsRoot.empty()) return std::string(relative);
    std::string path = config_.assetsRoot;
    if (path.back() != '/') path += '/';
    return path + std::string(relative);
}

GameObject* Engine::CreateGameObject(std::string name, Transform* parent) {
    return lifecycle_.CreateInScene(parent ? parent->gameObject().scene() : activeScene(), std::move(name),
                                    parent);
}

GameObject* Engine::Instantiate(const Template& prefab, Transform* parent) {
    return lifecycle_.BuildFromTemplate(prefab, parent ? parent->gameObject().scene() : activeScene(),
                                        parent);
}

GameObject* Engine::Instantiate(const Template& prefab, Vector3 position, Quaternion rotation,
                                Transform* parent) {
    // The template build holds and releases too, but this outer hold keeps the new objects asleep
    // until the function returns, so their Awake already sees the given position and rotation.
    ActivationHold hold(*this);
    GameObject* root = Instantiate(prefab, parent);
    if (root) root->transform().SetPositionAndRotation(position, rotation);
    return root;
}

GameObject* Engine::Instantiate(std::string_view templateName, Transform* parent) {
    const Template* prefab = templates_.Find(templateName);
    return prefab ? Instantiate(*prefab, parent) : nullptr;
}

void Engine::Destroy(Object* object, float delaySeconds) {
    lifecycle_.Destroy(object, delaySeconds);
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    scenes_.DontDestroyOnLoad(object);
}

}  // namespace engine
