#pragma once

#include <memory>

#include "engine/di/Container.h"
#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Engine;
class ProjectContext;
}  // namespace engine

namespace OrvexCore::Game::Composition {

// The framework's context below the project's: what must exist before the project context installs
// and must outlive every scene (the level manager, the bonus-levels model, remote configs). One per
// engine, on a kept object, made on first access from the template "PreProjectContext" (else
// "PreProjectCompositionRoot", else a bare object); its installers are the installer components on
// that object. Make the project context with `Container()` as its parent and `AttachTo` it.
class PreProjectContext : public engine::Behaviour {
public:
    static constexpr const char* ResourcePath = "PreProjectContext";
    static constexpr const char* ResourcePathOld = "PreProjectCompositionRoot";

    enum class InitializeRoutine { Manual = 0, OnProjectPreInstall = 1, OnInstantiate = 2 };

    // Made on first access.
    static PreProjectContext& instance(engine::Engine& engine);
    static bool HasInstance(const engine::Engine& engine);

    // Initialises the context when the project context is about to install, if the routine says so.
    // Call before the project context runs.
    void AttachTo(engine::ProjectContext& project);

    // Runs once: installs the bindings, then resolves the eager ones.
    void Initialize();
    bool initialized() const { return initialized_; }

    InitializeRoutine initializeRoutine = InitializeRoutine::OnProjectPreInstall;
    engine::Container& Container();

    engine::Event<> PreInstall;
    engine::Event<> PostInstall;
    engine::Event<> PreResolve;
    engine::Event<> PostResolve;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::unique_ptr<engine::Container> container_;
    bool initialized_ = false;
    bool registered_ = false;
};

}  // namespace OrvexCore::Game::Composition
