#pragma once

// How the contexts live, in order:
//
// Project context (application-wide, one per engine): made with the engine, filled by its installers when
// Run() is called (or when the first scene loads or the first template instance is made, if you did not
// call it), then started and initialized at once. It lives until the ProjectContext is destroyed; the
// objects its bindings make from templates or on new game objects are kept across scene loads.
//
// Scene context (one per loaded scene, child of the project context), at each scene load:
//   1. the previous scene context is disposed while the previous scene's objects still exist;
//   2. the scene builder makes its objects (nothing wakes yet);
//   3. every InstallerComponent of the new scene runs, in hierarchy order;
//   4. Start: bound plain instances are injected, then the eager objects (NonLazy, or bound under a role
//      type) are made, in binding order; an object an earlier one needs is made when it is first needed;
//   5. every component of the scene is injected, in hierarchy order (from a sub-context when it lies under
//      one's root);
//   6. the scene's objects wake (Awake, OnEnable);
//   7. Initialize on the context's initializables, before any Start of the scene's behaviours;
//   8. each frame: Tick in the Update phase, LateTick in the LateUpdate phase, through a runner component on
//      an object named "SceneContext" (the project context's runner is on a kept "ProjectContext" object,
//      which updates before the scene's objects);
//   9. at the next scene load (or when the ProjectContext is destroyed): Dispose on its sub-contexts, then on
//      its disposables in reverse order of making. The plain objects it made are destroyed once the
//      scene's objects are gone.
//
// Sub-contexts (Container::CreateSubContainer / InstantiateSubContainer, e.g. a level under the scene)
// follow the same steps for their root's tree and end when their root is destroyed or their parent ends.
//
// Objects made later are injected before they wake: a template instance made through a container
// (Container::Instantiate, IInstantiator, a FromComponentInNewPrefab binding) from that container; one made
// with Engine::Instantiate, or with new objects inside an Engine::ActivationHold, from the context it lies
// in (the nearest sub-context root above it, else its scene's context; kept objects: the project's).
// An IInitializable made after its context initialized is initialized at once.

#include <functional>
#include <memory>
#include <utility>

#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace engine {

// The application-wide context and the engine's composition root: it hooks the engine's activation and
// scene events, runs the project installers once, and makes, runs and ends a scene context per loaded
// scene. Make one per engine, before loading scenes; destroy it before or after the engine.
class ProjectContext {
public:
    // `parent`, when given, is asked for what the project does not bind; it must outlive this context.
    explicit ProjectContext(Engine& engine, Container* parent = nullptr);
    ~ProjectContext();
    ProjectContext(const ProjectContext&) = delete;
    ProjectContext& operator=(const ProjectContext&) = delete;

    // Installers run in the order added, once, at Run. Added later, they are refused with a logged error.
    void AddInstaller(std::unique_ptr<Installer> installer);
    void AddInstaller(InstallFunction install);
    template <class T, class... Args>
    T& AddInstaller(Args&&... args) {
        auto installer = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *installer;
        AddInstaller(std::unique_ptr<Installer>(std::move(installer)));
        return added;
    }

    void Run();
    bool running() const;

    Container& container();
    // The loaded scene's context; null before the first scene load.
    Container* sceneContainer();

private:
    class Core;
    std::shared_ptr<Core> core_;
};

}  // namespace engine
