#pragma once

#include "engine/di/IInjectable.h"
#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
}

namespace hotel {

class Player;
class PlayerMovement;

// A hint that goes away for good once the worker starts moving.
class HintView : public engine::Behaviour, public engine::IInjectable {
public:
    // Set in the scene.
    engine::GameObject* _model = nullptr;

    void Inject(engine::Injector& injector) override;
    void SetPlayer(Player* player) { _player = player; }

protected:
    // The hint listens from its first enabling on, disabled or not.
    void OnEnable() override;
    void OnDestroy() override;

private:
    Player* _player = nullptr;
    engine::Handle<PlayerMovement> _subscribed;
    engine::EventToken _movingToken;
};

}  // namespace hotel
