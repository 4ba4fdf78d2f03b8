/*
 * Takes objects and their components from creation to freeing and decides when each callback runs.
 * Changes of parent, active flag or enabled state end in SyncComponent, which compares the wanted
 * state with the recorded one and makes the calls that lie between them. Enabled behaviours sit in
 * one list per frame pass, and each remembers its slot there; leaving blanks the slot, and
 * CompactBehaviours closes the gaps between passes. Holds delay waking until the outermost one is
 * released. Destroy only queues, and ProcessDestroys carries the queue out.
 */
#include "engine/runtime/Lifecycle.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/events/Log.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
// Counted in list entries, not bytes.
constexpr std::size_t kPrefetchAhead = 32;
}

// MakeScene dereferences engine_, so engine_ must be declared before prototypeScene_ in the class.
Lifecycle::Lifecycle(Engine& engine, Time& time, RoutineScheduler& routines)
    : engine_(&engine), time_(&time), routines_(&routines), prototypeScene_(MakeScene("Prototypes", -1)) {}

std::unique_ptr<Scene> Lifecycle::MakeScene(std::string name, int buildIndex) {
    return std::make_unique<Scene>(*engine_, *this, std::move(name), buildIndex);
}

GameObject* Lifecycle::BuildFromTemplate(const Template& prefab, Scene& scene, Transform* parent) {
    return Build(prefab, scene, parent, false);
}

// In the prototype scene objects stay held and inactive, so the builder runs but no component
// wakes.
GameObject* Lifecycle::BuildPrototype(const Template& prefab) {
    return Build(prefab, *prototypeScene_, nullptr, true);
}

// Expects an object without a parent: it edits the root lists here and leaves the change of
// ownership to MoveSubtree.
void Lifecycle::MoveRootTo(GameObject& root, Scene& to) {
    if (root.scene_ == &to) return;
    std::erase(root.scene_->roots_, &root);
    MoveSubtree(root, to);
    to.roots_.push_back(&root);
}

void Lifecycle::OnParentChanged(GameObject& object) {
    Transform* parent = object.transform_->parent_;
    // The move comes before the refresh because the active state depends on the scene: anything in
    // the prototype scene counts as inactive.
    if (parent && &parent->gameObject().scene() != object.scene_)
        MoveSubtree(object, parent->gameObject().scene());
    RefreshActiveInHierarchy(object, true);
}

GameObject* Lifecycle::CreateInScene(Scene& scene, std::string name, Transform* parent) {
    // A dying parent's subtree has already been gathered for freeing. A child added now would be
    // missed by that sweep and keep a pointer to a freed parent.
    if (parent && parent->gameObject().beingDestroyed_) {
        Log::Error("'" + name + "' cannot be created under '" + parent->name() +
                   "', which is being destroyed; it is made a root object instead");
        parent = nullptr;
    }
    auto owned = std::make_unique<GameObject>(scene, std::move(name));
    GameObject* object = owned.get();
    // The scene owns the object; the root list and the parent's child list hold plain pointers.
    scene.objects_.push_back(std::move(owned));
    if (parent) {
        object->transform_->parent_ = parent;
        parent->children_.push_back(object->transform_);
    } else {
        scene.roots_.push_back(object);
    }
    // Prototypes are held for good and are not entered in heldObjects_, so no Release wakes them.
    if (&scene == prototypeScene_.get()) {
        object->held_ = true;
    } else if (holdDepth_ > 0) {
        object->held_ = true;
        heldObjects_.emplace_back(object);
    }
    // For a held object this sets only the active flag; its callbacks wait for Release.
    RefreshActiveInHierarchy(*object, true);
    return object;
}

GameObject* Lifecycle::Build(const Template& prefab, Scene& scene, Transform* parent, bool forPrototype) {
    // Components the builder adds stay asleep until it has finished, so Awake sees the whole
    // object. Unless an outer hold is open, they wake as this function returns, before the caller
    // has the pointer.
    HoldScope hold(*this);
    GameObject* root = CreateInScene(scene, prefab.name(), parent);
    try {
        prefab.builder_(*root);
    } catch (const std::exception& e) {
        Log::Error("Template '" + prefab.name() + "' failed to build" +
                   (forPrototype ? " its prototype: " : ": ") + e.what());
        // The half-built tree is freed while still held. Its held components have not woken, so
        // they get no OnDestroy.
        DestroyTreesNow({root});
        return nullptr;
    } catch (...) {
        Log::Error("Template '" + prefab.name() + "' failed to build with an unknown error");
        DestroyTreesNow({root});
        return nullptr;
    }
    return root;
}

void Lifecycle::Destroy(Object* object, float delaySeconds) {
    if (!object) return;
    if (auto* transform = dynamic_cast<Transform*>(object)) {
        Log::Error("The transform of '" + transform->name() +
                   "' cannot be destroyed; destroy its game object");
        return;
    }
    if (delaySeconds > 0.0f) {
        // A request made at time 10 with a delay of 2 is carried out by the first ProcessDestroys
        // at time 12 or later. It leaves destroyRequested_ unset, so an immediate request in the
        // meantime still goes through.
        delayedDestroys_.push_back({Handle<Object>(object), time_->time() + delaySeconds});
        return;
    }
    // Repeated requests before the object is freed queue it once.
    if (object->destroyRequested_) return;
    object->destroyRequested_ = true;
    destroyQueue_.emplace_back(object);
}

void Lifecycle::UnloadScene(Scene& scene) {
    // Callbacks of the objects going away may make new ones; those go too, a few rounds at most.
    for (int round = 0; !scene.roots_.empty(); ++round) {
        // Rounds 0 to 7 destroy with callbacks; if roots are still left at round 8, the rest is
        // dropped.
        if (round == 8) {
            Log::Error("Scene '" + scene.name() + "' keeps making objects while it unloads; " +
                       std::to_string(scene.roots_.size()) + " are dropped without callbacks");
            for (GameObject* root : std::vector<GameObject*>(scene.roots_)) {
                std::vector<GameObject*> subtree;
                CollectSubtree(*root, subtree);
                for (GameObject* g : subtree) {
                    for (auto& c : g->components_)
                        if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
                            // The pass lists and the scheduler refer to behaviours directly, so
                            // both must let go before the objects are freed below.
                            UnregisterBehaviour(*b);
                            routines_->StopAll(*b);
                        }
                }
            }
            scene.roots_.clear();
            scene.objects_.clear();
            break;
        }
        std::vector<GameObject*> roots = scene.roots_;
        DestroyTreesNow(roots);
    }
    scene.isLoaded_ = false;
}

bool Lifecycle::LifecycleLive(const GameObject& object) const {
    return !object.held_;
}

void Lifecycle::Release() {
    // Only the outermost hold goes on; inner ones just lower the count.
    if (--holdDepth_ > 0) return;
    Scene* built = std::exchange(buildingScene_, nullptr);
    if (heldObjects_.empty()) return;
    std::vector<Handle<GameObject>> held;
    // The list is emptied first, so objects held during the hook or an Awake below gather in a
    // fresh list for their own release.
    held.swap(heldObjects_);
    std::vector<GameObject*> roots;
    for (auto& handle : held) {
        GameObject* object = handle.get();
        if (!object) continue;
        Transform* parent = object->transform_->parent_;
        // Only the topmost held objects count as roots, since SyncTree reaches the rest. With A
        // held and B held under A, only A is listed; an object held under an awake parent is a
        // root too.
        if (!parent || !parent->gameObject().held_) roots.push_back(object);
    }
    const bool sceneLoad = built != nullptr;
    if (activationHook_ && !roots.empty()) {
        Scene& scene = built ? *built : roots.front()->scene();
        try {
            // The hook runs while the objects are still held, so what it sets is there before
            // Awake. If it throws a standard exception, that is logged and the objects wake all
            // the same.
            activationHook_(scene, roots, sceneLoad);
        } catch (const std::exception& e) {
            Log::Error(std::string("Injection failed: ") + e.what());
        }
    }
    // Every flag is cleared before the first object wakes, so an Awake that activates or changes
    // another object of the batch takes effect at once.
    for (auto& handle : held)
        if (GameObject* object = handle.get()) object->held_ = false;
    for (GameObject* root : roots) {
        Handle<GameObject> alive(root);
        if (alive) SyncTree(*root);
    }
}

void Lifecycle::OnComponentAdded(Component& component) {
    SyncComponent(component);
}

void Lifecycle::OnActiveChanged(GameObject& object) {
    RefreshActiveInHierarchy(object, true);
}

void Lifecycle::OnBehaviourEnabledChanged(Behaviour& behaviour) {
    SyncComponent(behaviour);
}

// An object is active when its own flag is set, its parent is active, it is not being destroyed
// and it is not a prototype. An active child of an inactive parent is therefore inactive.
void Lifecycle::RefreshActiveInHierarchy(GameObject& object, bool sync) {
    Transform* parent = object.transform_->parent_;
    bool parentActive = parent ? parent->gameObject().activeInHierarchy_ : true;
    bool now = object.activeSelf_ && parentActive && !object.beingDestroyed_ &&
               object.scene_ != prototypeScene_.get();
    // Children depend on this object only through this flag, so with no change here the subtree
    // needs no visit.
    if (now == object.activeInHierarchy_) return;
    object.activeInHierarchy_ = now;
    if (sync && LifecycleLive(object)) {
        Handle<GameObject> alive(&object);
        // Callbacks may add components and so reallocate the vector; reading by index copes with
        // that where an iterator would not.
        for (size_t i = 0; alive && i < object.components_.size(); ++i) SyncComponent(*object.components_[i]);
    }
    for (size_t i = 0; i < object.transform_->children_.size(); ++i)
        RefreshActiveInHierarchy(object.transform_->children_[i]->gameObject(), sync);
}

void Lifecycle::SyncTree(GameObject& object) {
    for (size_t i = 0; i < object.components_.size(); ++i) SyncComponent(*object.components_[i]);
    for (size_t i = 0; i < object.transform_->children_.size(); ++i)
        SyncTree(object.transform_->children_[i]->gameObject());
}

// Brings one component to the state its object and its own wish call for. It can be called at any
// time: when nothing differs it makes no callback, and on a held object it does nothing.
void Lifecycle::SyncComponent(Component& component) {
    GameObject& object = *component.gameObject_;
    if (component.destroyed_ || !LifecycleLive(object)) return;
    if (object.activeInHierarchy_ && !component.awoken_) {
        // Set before the call, so a sync started from inside Awake does not run it twice. Awake
        // runs once in a component's life, even if the component is disabled.
        component.awoken_ = true;
        Call(component, "Awake", [&] { component.Awake(); });
    }
    // Read after Awake, which may have disabled the component, deactivated the object or destroyed
    // either.
    bool want =
        object.activeInHierarchy_ && component.awoken_ && component.WantsEnabled() && !component.destroyed_;
    auto* behaviour = dynamic_cast<Behaviour*>(&component);
    if (want && !component.lifecycleEnabled_) {
        // State and registration change before the callback, so an OnEnable that disables its own
        // component reaches the other branch and gets a matching OnDisable.
        component.lifecycleEnabled_ = true;
        if (behaviour) RegisterBehaviour(*behaviour);
        Call(component, "OnEnable", [&] { component.OnEnable(); });
    } else if (!want && component.lifecycleEnabled_) {
        component.lifecycleEnabled_ = false;
        if (behaviour) UnregisterBehaviour(*behaviour);
        Call(component, "OnDisable", [&] { component.OnDisable(); });
    }
    // Disabling just the behaviour leaves its routines running; only an inactive object stops
    // them.
    if (behaviour && !object.activeInHierarchy_) routines_->StopAll(*behaviour);
}

void Lifecycle::RegisterBehaviour(Behaviour& behaviour) {
    const auto key = static_cast<std::size_t>(behaviour.typeKey());
    // One bit per pass, kept per type: a mask of 5 keeps the type out of passes 0 and 2. A type
    // not recorded yet joins every pass.
    const unsigned skipped = key < passesSkipped_.size() ? passesSkipped_[key] : 0u;
    for (int p = 0; p < kFramePassCount; ++p) {
        if (skipped & (1u << p)) continue;
        auto& entries = passes_[static_cast<std::size_t>(p)].entries;
        behaviour.passSlots_[p] = static_cast<int>(entries.size());
        // The entry carries its own started flag: a behaviour enabled again runs in the passes
        // right away, while a new one is skipped until MarkStarted.
        entries.push_back({&behaviour, behaviour.started_});
    }
    // Switching off and on again before Start must not queue it twice.
    if (!behaviour.started_ && !behaviour.startQueued_) {
        behaviour.startQueued_ = true;
        startQueue_.emplace_back(&behaviour);
    }
}

void Lifecycle::UnregisterBehaviour(Behaviour& behaviour) {
    for (int p = 0; p < kFramePassCount; ++p) {
        int& slot = behaviour.passSlots_[p];
        if (slot < 0) continue;
        PassList& list = passes_[static_cast<std::size_t>(p)];
        // The entry is blanked rather than erased, so the index of a running pass and the slots of
        // other behaviours stay right. With started false the pass skips it, and slot -1 makes a
        // second call do nothing.
        list.entries[static_cast<std::size_t>(slot)] = {nullptr, false};
        slot = -1;
        ++list.holes;
    }
}

// Takes the pass away from the whole type for later registrations, but removes only this instance
// from the list; others already listed stay. It can run in the middle of a pass because it leaves
// a hole.
void Lifecycle::OnPassNotOverridden(Behaviour& behaviour, FramePass pass) {
    const auto key = static_cast<std::size_t>(behaviour.typeKey());
    if (key >= passesSkipped_.size()) passesSkipped_.resize(key + 1, 0);
    const int p = static_cast<int>(pass);
    passesSkipped_[key] |= static_cast<std::uint8_t>(1u << p);
    int& slot = behaviour.passSlots_[p];
    if (slot < 0) return;
    PassList& list = passes_[static_cast<std::size_t>(p)];
    list.entries[static_cast<std::size_t>(slot)] = {nullptr, false};
    slot = -1;
    ++list.holes;
}

void Lifecycle::MarkStarted(Behaviour& behaviour) {
    behaviour.started_ = true;
    // Updates the copies in the lists, which let a pass skip unstarted behaviours without touching
    // their memory.
    for (int p = 0; p < kFramePassCount; ++p)
        if (const int slot = behaviour.passSlots_[p]; slot >= 0)
            passes_[static_cast<std::size_t>(p)].entries[static_cast<std::size_t>(slot)].started = true;
}

// Stops a failing callback from cutting short the loop that made it: the error is logged and the
// caller carries on.
template <class F>
void Lifecycle::Call(Component& component, const char* what, F&& body) {
    try {
        body();
    } catch (...) {
        ReportFailure(component, what);
    }
}

template <class F>
void Lifecycle::CallStarted(FramePass pass, const char* what, F&& call) {
    // While this is above zero CompactBehaviours does nothing, so indexes stay valid even if it is
    // called from a callback.
    ++iterating_;
    // One try block for the whole pass rather than one per call: the browser build pays for every try
    // block it enters. After a failure the pass goes on with the next behaviour. The list may grow
    // during the pass (its new entries have not started), so it is read by index.
    auto& entries = passes_[static_cast<std::size_t>(pass)].entries;
    std::size_t i = 0;
    Behaviour* current = nullptr;
    while (i < entries.size()) {
        try {
            for (; i < entries.size(); ++i) {
                // Behaviours lie apart in memory: ask for one a few calls ahead, its base and the first of
                // its own fields, while this one runs.
                if (i + kPrefetchAhead < entries.size()) {
                    const char* ahead = reinterpret_cast<const char*>(entries[i + kPrefetchAhead].behaviour);
                    __builtin_prefetch(ahead);
                    __builtin_prefetch(ahead + sizeof(Behaviour));
                }
                // Copied, because the call may grow the list and move its entries.
                const PassEntry entry = entries[i];
                if (!entry.started) continue;
                current = entry.behaviour;
                call(*current);
            }
        } catch (...) {
            ReportFailure(*current, what);
            // The index lives outside the try block, so after a failure the loop resumes behind
            // the behaviour that threw. If entry 4 throws, 5 is next.
            ++i;
        }
    }
    --iterating_;
}

void Lifecycle::ReportFailure(Component& component, const char* what) {
    try {
        // Rethrows the exception being handled to learn its type, so this must be called from
        // inside a catch block; elsewhere a bare throw ends the program.
        throw;
    } catch (const std::exception& e) {
        Log::Error(component.TypeName() + "." + what + " on '" + component.name() + "' failed: " + e.what());
    } catch (...) {
        Log::Error(component.TypeName() + "." + what + " on '" + component.name() +
                   "' failed with an unknown error");
    }
}

void Lifecycle::RunFixedUpdates() {
    CallStarted(FramePass::FixedUpdate, "FixedUpdate", [](Behaviour& b) { b.FixedUpdate(); });
}

void Lifecycle::RunStarts() {
    // Behaviours enabled by a Start land in the other list and wait for the next RunStarts.
    // Swapping also keeps the memory of both lists for reuse.
    startBatch_.swap(startQueue_);
    for (auto& handle : startBatch_) {
        Behaviour* b = handle.get();
        if (!b) continue;
        // Cleared even when the behaviour is skipped, so one disabled before its Start is queued
        // again when next enabled.
        b->startQueued_ = false;
        if (b->started_ || !b->lifecycleEnabled_) continue;
        // Marked before the call, so a Start that throws is not repeated and the behaviour still
        // gets its updates.
        MarkStarted(*b);
        Call(*b, "Start", [b] { b->Start(); });
    }
    startBatch_.clear();
}

void Lifecycle::RunUpdates() {
    CallStarted(FramePass::Update, "Update", [](Behaviour& b) { b.Update(); });
}

void Lifecycle::RunLateUpdates() {
    CallStarted(FramePass::LateUpdate, "LateUpdate", [](Behaviour& b) { b.LateUpdate(); });
}

// Order is kept and slots are rewritten: for A, hole, C the slot of C goes from 2 to 1.
void Lifecycle::CompactBehaviours() {
    if (iterating_ > 0) return;
    for (int p = 0; p < kFramePassCount; ++p) {
        PassList& list = passes_[static_cast<std::size_t>(p)];
        if (list.holes == 0) continue;
        std::erase_if(list.entries, [](const PassEntry& e) { return e.behaviour == nullptr; });
        for (std::size_t i = 0; i < list.entries.size(); ++i)
            list.entries[i].behaviour->passSlots_[p] = static_cast<int>(i);
        list.holes = 0;
    }
}

void Lifecycle::ProcessDestroys() {
    const double now = time_->time();
    for (auto& delayed : delayedDestroys_) {
        if (delayed.object && now >= delayed.at) {
            Destroy(delayed.object.get(), 0.0f);
            // Emptying the handle marks the request as done; the sweep below drops it along with
            // those whose object is already gone.
            delayed.object.Reset();
        }
    }
    std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.object; });
    std::vector<Handle<Object>> batch;
    std::vector<GameObject*> trees;
    // OnDisable and OnDestroy may queue more, so this repeats until a round adds nothing. Within a
    // batch single components go first, then all trees together.
    while (!destroyQueue_.empty()) {
        batch.swap(destroyQueue_);
        for (auto& handle : batch) {
            if (auto* go = dynamic_cast<GameObject*>(handle.get()))
                trees.push_back(go);
            else if (auto* component = dynamic_cast<Component*>(handle.get()))
                DestroyComponentNow(*component);
        }
        DestroyTreesNow(trees);
        trees.clear();
        batch.clear();
    }
}

// Parents come before their children in the result, and so do their last callbacks.
void Lifecycle::CollectSubtree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (Transform* child : object.transform_->children_) CollectSubtree(child->gameObject(), out);
}

void Lifecycle::DestroyTreesNow(const std::vector<GameObject*>& roots) {
    // Every tree is disabled, then every tree hears OnDestroy, and only then is anything freed, so that
    // objects going away together can still reach each other in their last callbacks.
    std::vector<GameObject*> all;
    std::vector<GameObject*> ownRoots;
    for (GameObject* root : roots) {
        // A child listed after its parent is already marked and skipped. Listed before it, the
        // child is gathered twice, but the flags keep its callbacks to one run.
        if (!root || root->beingDestroyed_) continue;
        ownRoots.push_back(root);
        size_t first = all.size();
        CollectSubtree(*root, all);
        // Marked before any callback runs, so those callbacks can neither create children under
        // these objects nor make them active again.
        for (size_t i = first; i < all.size(); ++i) all[i]->beingDestroyed_ = true;
    }
    for (GameObject* g : all) {
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component& c = *g->components_[i];
            if (!c.lifecycleEnabled_) continue;
            c.lifecycleEnabled_ = false;
            if (auto* b = dynamic_cast<Behaviour*>(&c)) UnregisterBehaviour(*b);
            Call(c, "OnDisable", [&c] { c.OnDisable(); });
        }
        g->activeInHierarchy_ = false;
    }
    for (GameObject* g : all) {
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component& c = *g->components_[i];
            if (auto* b = dynamic_cast<Behaviour*>(&c)) routines_->StopAll(*b);
            if (c.destroyed_) continue;
            c.destroyed_ = true;
            // A component that never woke has nothing to undo and hears nothing.
            if (c.awoken_) Call(c, "OnDestroy", [&c] { c.OnDestroy(); });
        }
    }
    std::vector<Scene*> scenes;
    for (GameObject* root : ownRoots) {
        Transform& transform = *root->transform_;
        // Only the roots need detaching from a surviving parent; links inside a tree go away with
        // it.
        if (transform.parent_) {
            std::erase(transform.parent_->children_, &transform);
            transform.parent_ = nullptr;
        }
        if (std::find(scenes.begin(), scenes.end(), root->scene_) == scenes.end())
            scenes.push_back(root->scene_);
    }
    // One sweep per scene, not one search per root: unloading a large scene stays linear.
    std::sort(all.begin(), all.end());
    auto goes = [&all](const GameObject* g) { return std::binary_search(all.begin(), all.end(), g); };
    for (Scene* scene : scenes) {
        std::erase_if(scene->roots_, goes);
        std::erase_if(scene->objects_,
                      [&goes](const std::unique_ptr<GameObject>& g) { return goes(g.get()); });
    }
}

void Lifecycle::DestroyComponentNow(Component& component) {
    if (component.destroyed_) return;
    GameObject& object = *component.gameObject_;
    auto* behaviour = dynamic_cast<Behaviour*>(&component);
    if (component.lifecycleEnabled_) {
        component.lifecycleEnabled_ = false;
        if (behaviour) UnregisterBehaviour(*behaviour);
        Call(component, "OnDisable", [&] { component.OnDisable(); });
    }
    if (behaviour) routines_->StopAll(*behaviour);
    // Set before OnDestroy, so a sync from inside that callback cannot enable the component again.
    component.destroyed_ = true;
    if (component.awoken_) Call(component, "OnDestroy", [&] { component.OnDestroy(); });
    // This frees the component, so the reference passed in is dead from here on.
    std::erase_if(object.components_,
                  [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
}

void Lifecycle::MoveSubtree(GameObject& object, Scene& to) {
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    for (GameObject* g : subtree) {
        auto& from = g->scene_->objects_;
        auto it = std::find_if(from.begin(), from.end(), [g](const auto& p) { return p.get() == g; });
        if (it == from.end()) continue;
        // Only ownership moves: the object keeps its address, so pointers from parents, children
        // and pass lists stay valid. No callback runs.
        to.objects_.push_back(std::move(*it));
        from.erase(it);
        g->scene_ = &to;
    }
}

}  // namespace engine
