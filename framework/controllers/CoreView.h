#pragma once

#include "framework/controllers/IView.h"
#include "framework/controllers/InjCoreBehaviour.h"
#include "framework/signals/SignalHub.h"

namespace OrvexCore::Game::Views {

// Base of the framework's views: an injected scene component that talks through the scene's hub.
class CoreView : public Behaviours::InjCoreBehaviour, public IView {
public:
    // Injected: the signal hub of the scene or level the view belongs to.
    OrvexSignals::SignalHub* hub = nullptr;

protected:
    CoreView() = default;
    void InjectMembers(engine::Injector& injector) override;
};

}  // namespace OrvexCore::Game::Views
