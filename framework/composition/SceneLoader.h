#pragma once

#include <string>

#include "engine/scene/Handle.h"
#include "framework/controllers/CoreController.h"

namespace engine {
class Engine;
}

namespace OrvexCore::Game::Views::UI {
class TransitionOverlayManager;
}

namespace OrvexCore::Game::Composition {

// Changes scenes behind the transition overlay: shows it, and loads the scene once it covers the screen.
class SceneLoader : public Controllers::CoreController {
public:
    SceneLoader() = default;
    explicit SceneLoader(engine::Engine& engine) : engine_(&engine) {}

    void Inject(engine::Injector& injector) override;

    std::string currSceneName() const;
    void Load(const std::string& sceneName);

    engine::Handle<Views::UI::TransitionOverlayManager> transitionOverlayManager;

private:
    engine::Engine* engine_ = nullptr;
    bool loading_ = false;
};

}  // namespace OrvexCore::Game::Composition
