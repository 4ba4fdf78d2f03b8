#pragma once

#include "engine/di/IInjectable.h"
#include "engine/scene/Handle.h"
#include "game/characters/StackSize.h"

namespace engine {
class Transform;
}

namespace OrvexCore::Game::API {
class IHapticService;
}

namespace hotel {

class Player;
class SignalHub;

// One bill. Claimed, it pays its value at once, then flies into the worker while it shrinks away.
class MoneyNode : public StackSize, public engine::IInjectable {
public:
    // Set in the scene.
    float _amount = 1.0f;
    float _duration = 0.3f;

    void Inject(engine::Injector& injector) override;
    void SetSignalHub(SignalHub* hub) { _signalHub = hub; }
    void SetHapticService(OrvexCore::Game::API::IHapticService* service) { _hapticService = service; }

    float Amount() const { return _amount; }
    bool IsClaimed() const { return _claimed; }

    // A bill pays once; claiming it again does nothing.
    void Claim(Player& player);

private:
    // Follows the target as it moves.
    engine::Routine Fly(engine::Handle<engine::Transform> target);

    OrvexCore::Game::API::IHapticService* _hapticService = nullptr;
    SignalHub* _signalHub = nullptr;
    bool _claimed = false;
};

}  // namespace hotel
