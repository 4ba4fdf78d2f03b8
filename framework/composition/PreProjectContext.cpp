/*
 * Builds and keeps one context per engine, found through a static map keyed by the engine's
 * address. A context enters the map from Awake or from instance() and leaves it in OnDestroy.
 * Initialize does the real work once: it runs the installers against the lazily made container,
 * starts that container, and fires the four events around those steps. When that happens depends
 * on initializeRoutine: at creation, from an installer added to the project context, or only when
 * called by hand.
 */
#include "framework/composition/PreProjectContext.h"

#include <stdexcept>
#include <unordered_map>

#include "engine/di/InstallerComponent.h"
#include "engine/di/ProjectContext.h"
#include "engine/events/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/TemplateLibrary.h"

namespace OrvexCore::Game::Composition {

namespace {

// One context per engine, so that engines side by side keep theirs apart.
std::unordered_map<const engine::Engine*, PreProjectContext*>& Instances() {
    static std::unordered_map<const engine::Engine*, PreProjectContext*> instances;
    return instances;
}

}  // namespace

PreProjectContext& PreProjectContext::instance(engine::Engine& engine) {
    auto found = Instances().find(&engine);
    if (found != Instances().end()) return *found->second;

    engine::TemplateLibrary& templates = engine.templates();
    // The first path wins when both templates exist.
    const engine::Template* prefab = templates.Contains(ResourcePath)      ? templates.Find(ResourcePath)
                                     : templates.Contains(ResourcePathOld) ? templates.Find(ResourcePathOld)
                                                                           : nullptr;
    PreProjectContext* context = nullptr;
    if (!prefab) {
        engine::GameObject* object = engine.CreateGameObject("PreProjectContext");
        context = object->AddComponent<PreProjectContext>();
    } else {
        engine::GameObject* object = engine.Instantiate(*prefab);
        context = object ? object->GetComponent<PreProjectContext>() : nullptr;
        if (!context)
            throw std::logic_error(
                "The PreProjectContext template must carry a PreProjectContext component.");
    }
    // Awake may already have registered the context while the component was being created;
    // registered_ keeps that work from being repeated here.
    if (!context->registered_) {
        Instances()[&engine] = context;
        context->registered_ = true;
        engine.DontDestroyOnLoad(context->gameObject());
    }
    if (context->initializeRoutine == InitializeRoutine::OnInstantiate) context->Initialize();
    return *context;
}

bool PreProjectContext::HasInstance(const engine::Engine& engine) {
    return Instances().count(&engine) > 0;
}

void PreProjectContext::Awake() {
    auto found = Instances().find(&engine());
    if (found != Instances().end() && found->second != this) {
        engine::Log::Error("Tried to create multiple instances of PreProjectContext!");
        return;
    }
    Instances()[&engine()] = this;
    registered_ = true;
    engine().DontDestroyOnLoad(gameObject());
}

void PreProjectContext::OnDestroy() {
    auto found = Instances().find(&engine());
    // Only the registered context removes the entry; a duplicate turned away in Awake would
    // otherwise unregister the real one.
    if (found != Instances().end() && found->second == this) Instances().erase(found);
    if (container_) container_->Dispose();
}

engine::Container& PreProjectContext::Container() {
    if (!container_) container_ = std::make_unique<engine::Container>(&engine(), "PreProject");
    return *container_;
}

void PreProjectContext::AttachTo(engine::ProjectContext& project) {
    engine::Handle<PreProjectContext> self(this);
    // A handle is captured rather than `this`, so a context destroyed before the project installs
    // is skipped.
    project.AddInstaller([self](engine::Container&) {
        if (self && self->initializeRoutine == InitializeRoutine::OnProjectPreInstall) self->Initialize();
    });
}

void PreProjectContext::Initialize() {
    if (initialized_) return;
    // Set before any callback runs, so an event handler or installer that calls Initialize again
    // returns at once.
    initialized_ = true;
    engine::Container& container = Container();
    PreInstall.Invoke();
    for (engine::InstallerComponent* installer :
         gameObject().GetComponentsInChildren<engine::InstallerComponent>(true)) {
        // A failing installer is logged and the rest still run; bindings it made before throwing
        // are not rolled back here.
        try {
            installer->InstallBindings(container);
        } catch (const std::exception& e) {
            engine::Log::Error("Installer '" + installer->TypeName() +
                               "' of the PreProjectContext failed: " + e.what());
        }
    }
    PostInstall.Invoke();
    PreResolve.Invoke();
    container.Start();
    container.Initialize();
    PostResolve.Invoke();
}

}  // namespace OrvexCore::Game::Composition
