#pragma once

#include <string>

#include "engine/scene/Handle.h"
#include "framework/controllers/CoreController.h"
#include "framework/signals/SignalHub.h"

namespace engine {
class Engine;
}

namespace OrvexCore::Game::Views::UI {
class TransitionOverlayManager;
}

namespace OrvexCore::Game::Composition {

// Changes scenes behind the transition overlay: tells the project hub, shows the overlay, and loads the
// scene once it covers the screen.
class SceneLoader : public Controllers::CoreController {
public:
    SceneLoader() = default;
    explicit SceneLoader(engine::Engine& engine) : engine_(&engine) {}

    void Inject(engine::Injector& injector) override;

    // The name bound under "CurrSceneName", else the active scene's.
    std::string currSceneName() const;
    void Load(const std::string& sceneName);
    void Restart() { Load(currSceneName()); }

    engine::Handle<Views::UI::TransitionOverlayManager> transitionOverlayManager;
    OrvexSignals::SignalHub* projectHub = nullptr;
    const std::string* boundSceneName = nullptr;

private:
    engine::Engine* engine_ = nullptr;
    bool loading_ = false;
};

}  // namespace OrvexCore::Game::Composition
