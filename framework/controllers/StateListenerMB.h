#pragma once

#include <memory>
#include <string>

#include "engine/events/Event.h"
#include "framework/controllers/InjCoreBehaviour.h"
#include "framework/controllers/StateListener.h"
#include "framework/signals/SignalHub.h"

namespace OrvexCore::Game::States {

// A scene component that runs its scene events whenever its state becomes current, while it is enabled.
class StateListenerMB : public Behaviours::InjCoreBehaviour {
public:
    void Construct() override;

    // Injected.
    OrvexSignals::SignalHub* hub = nullptr;
    // Set in the scene.
    std::string stateId;
    engine::Event<> onStateSet;

protected:
    void InjectMembers(engine::Injector& injector) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<StateListener> _listener;
};

}  // namespace OrvexCore::Game::States
