/*
 * Holds a requested screen until that same screen signals the start of its showing, which frees
 * the slot for the next request.
 */
#include "framework/ui/OverlayScreenController.h"

#include "engine/di/Container.h"
#include "engine/events/Log.h"
#include "framework/ui/UIWindowSignals.h"

namespace OrvexCore::Game::Views::UI {

void OverlayScreenController::Inject(engine::Injector& injector) {
    InSceneController::Inject(injector);
    injector.Get(windowFactory);
}

void OverlayScreenController::Construct() {
    if (!hub) return;
    hub->Get<Misc::OCSgnl::IUIWindowSignals::ShowStart>().On([this](IUIWindow* window) {
        // The signal reports other windows too, so the slot is cleared only for the held one.
        if (_currScreen && static_cast<IUIWindow*>(_currScreen.get()) == window) _currScreen.Reset();
    });
}

bool OverlayScreenController::Admit() const {
    if (!_currScreen) return true;
    engine::Log::Error("There is active overlay screen!");
    return false;
}

}  // namespace OrvexCore::Game::Views::UI
