/*
 * Resolves the loader's engine, project hub, overlay manager and bound scene name, then changes
 * scene on request. With an overlay the load waits for its showComplete signal; without one it
 * happens at once.
 */
#include "framework/composition/SceneLoader.h"

#include "engine/di/Container.h"
#include "engine/events/Log.h"
#include "framework/signals/OCSgnlPrj.h"
#include "framework/ui/TransitionOverlay.h"
#include "framework/ui/TransitionOverlayManager.h"

namespace OrvexCore::Game::Composition {

void SceneLoader::Inject(engine::Injector& injector) {
    if (!engine_) engine_ = injector.container().engine();
    injector.TryGet(transitionOverlayManager);
    injector.TryGet(projectHub, "Project");
    injector.TryGet(boundSceneName, "CurrSceneName");
}

std::string SceneLoader::currSceneName() const {
    if (boundSceneName) return *boundSceneName;
    return engine_ ? engine_->activeScene().name() : std::string();
}

void SceneLoader::Load(const std::string& sceneName) {
    if (!engine_ || loading_) return;
    if (projectHub) projectHub->Get<Misc::OCSgnlPrj::BaseSignals::SceneLoad>().Dispatch();
    Views::UI::TransitionOverlay* overlay =
        transitionOverlayManager ? transitionOverlayManager->overlay() : nullptr;
    if (!overlay) {
        engine_->LoadScene(sceneName);
        return;
    }
    // Further requests are dropped until the overlay has been shown, so one transition loads one
    // scene.
    loading_ = true;
    // Subscribed before Show, so a completion signalled during Show itself is not missed.
    overlay->showComplete().Once([this, sceneName] {
        loading_ = false;
        engine_->LoadScene(sceneName);
    });
    overlay->Show();
}

}  // namespace OrvexCore::Game::Composition
