/*
 * Creates the screen overlay and ties it to the level flow. Awake instantiates and initializes it,
 * and Construct listens for level runs. Each run with a hub hides the overlay once that level
 * reports ready, and redirects the overlay's four signals to that level's hub. The stored
 * callbacks let the manager undo the redirection when the next level takes over.
 */
#include "framework/ui/TransitionOverlayManager.h"

#include "engine/di/Container.h"
#include "engine/runtime/Engine.h"
#include "framework/levels/Level.h"
#include "framework/levels/LevelManager.h"
#include "framework/settings/GameCoreSettings.h"
#include "framework/signals/OCSgnl.h"
#include "framework/ui/UITemplates.h"

namespace OrvexCore::Game::Views::UI {

using Overlay = Misc::OCSgnl::ITransitionOverlaySignals;

void TransitionOverlayManager::InjectMembers(engine::Injector& injector) {
    InjCoreBehaviour::InjectMembers(injector);
    injector.TryGet(levelManager);
    injector.TryGet(templates);
}

void TransitionOverlayManager::Awake() {
    // A template assigned beforehand wins over the settings, where a name such as "Fade" would be
    // looked up as "UI/Fade".
    if (!overlayTemplate && templates) {
        const std::string& name = Settings::GameCoreSettings::def().transitionOverlay.overlay;
        if (!name.empty()) overlayTemplate = templates->Get("UI/" + name);
    }
    if (!overlayTemplate) return;
    // The overlay goes under the manager itself when no container is set.
    engine::Transform* parent = _container ? _container.get() : &transform();
    engine::GameObject* made = engine().Instantiate(*overlayTemplate, parent);
    // A template without a TransitionOverlay component leaves this null, and later steps then skip
    // the overlay.
    overlay_ = made ? made->GetComponent<TransitionOverlay>() : nullptr;
    if (overlay_) overlay_->Initialize();
}

void TransitionOverlayManager::Construct() {
    if (!levelManager) return;
    levelRun_ = levelManager->onLevelRun.On([this](Levels::Level* level) { OnLevelRun(level); });
}

void TransitionOverlayManager::OnLevelRun(Levels::Level* level) {
    if (!level || !level->hub) return;
    // Once gives one hide per run; the overlay is checked when the signal fires, as it may be gone
    // by then.
    level->hub->Get<Misc::OCSgnl::LevelSignals::Ready>().Once([this](Levels::Level*) {
        if (overlay_) overlay_->Hide();
    });
    forwardedLevel_ = level;
    Forward(level->hub);
}

namespace {
// The level's hub goes with its level: the forwarding checks the level is still there.
template <class Signal>
OrvexSignals::Delegate<> ForwardTo(engine::Handle<Levels::Level> level, OrvexSignals::SignalHub* levelHub) {
    // The hub comparison also drops the signal when the level has since been given a different
    // hub.
    return [level, levelHub] {
        if (level && level->hub == levelHub) levelHub->Get<Signal>().Dispatch();
    };
}
}  // namespace

void TransitionOverlayManager::Forward(OrvexSignals::SignalHub* levelHub) {
    // Old forwards come off first; otherwise they would pile up on the overlay with each level
    // run.
    for (auto& callback : forwards_)
        if (callback && callback->IsAddedToSignal()) callback->Off();
    forwards_.clear();
    if (!overlay_) return;
    forwards_.push_back(overlay_->showStart().On(ForwardTo<Overlay::ShowStart>(forwardedLevel_, levelHub)));
    forwards_.push_back(
        overlay_->showComplete().On(ForwardTo<Overlay::ShowComplete>(forwardedLevel_, levelHub)));
    forwards_.push_back(overlay_->hideStart().On(ForwardTo<Overlay::HideStart>(forwardedLevel_, levelHub)));
    forwards_.push_back(
        overlay_->hideComplete().On(ForwardTo<Overlay::HideComplete>(forwardedLevel_, levelHub)));
}

void TransitionOverlayManager::OnDestroy() {
    // The callback captures this manager, so it must not stay on the level manager's signal after
    // destruction.
    if (levelRun_ && levelRun_->IsAddedToSignal()) levelRun_->Off();
    InjCoreBehaviour::OnDestroy();
}

}  // namespace OrvexCore::Game::Views::UI
