#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "framework/controllers/InjCoreBehaviour.h"
#include "framework/signals/SignalHub.h"
#include "framework/ui/TransitionOverlay.h"

namespace OrvexCore::Game::Levels {
class Level;
class LevelManager;
}  // namespace OrvexCore::Game::Levels

namespace OrvexCore::Game::Views::UI {

class UITemplates;

// Keeps the transition overlay of the project: makes it blacked out when it wakes, hides it when each
// level is ready and tells the running level's hub about its show and hide.
class TransitionOverlayManager : public Behaviours::InjCoreBehaviour {
public:
    engine::Handle<engine::Transform> _belowContainer;
    engine::Handle<engine::Transform> _container;
    engine::Handle<engine::Transform> _aboveContainer;
    const engine::Template* overlayTemplate = nullptr;

    TransitionOverlay* overlay() const { return overlay_.get(); }
    engine::Transform* belowContainer() const { return _belowContainer.get(); }
    engine::Transform* aboveContainer() const { return _aboveContainer.get(); }

    void Construct() override;

    Levels::LevelManager* levelManager = nullptr;
    // Where the overlay template comes from when none is set: the TransitionOverlay settings' "overlay".
    UITemplates* templates = nullptr;

protected:
    void InjectMembers(engine::Injector& injector) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void OnLevelRun(Levels::Level* level);
    void Forward(OrvexSignals::SignalHub* levelHub);

    engine::Handle<TransitionOverlay> overlay_;
    engine::Handle<Levels::Level> forwardedLevel_;
    std::vector<OrvexSignals::SignalHub::NoArgCallbackPtr> forwards_;
    OrvexSignals::ABaseSignal<OrvexSignals::Delegate<Levels::Level*>>::CallbackPtr levelRun_;
};

}  // namespace OrvexCore::Game::Views::UI
