#pragma once

#include "engine/di/IInjectable.h"
#include "engine/physics/TriggerOccupancy.h"
#include "engine/scene/Behaviour.h"

namespace hotel {

class MoneyNode;
class Player;

// Lets the worker pick up a dropped bill by walking over it, once its pickup delay has passed.
class MoneyNodeClaimer : public engine::Behaviour, public engine::IInjectable {
public:
    // Set in the scene.
    MoneyNode* _moneyNode = nullptr;
    float _pickupDelay = 0.0f;

    void Inject(engine::Injector& injector) override;
    void SetPlayer(Player* player) { _player = player; }

    bool IsClaimed() const { return _claimed; }
    bool IsPlayerInside() const { return _isPlayerInside; }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

protected:
    void Update() override;

private:
    void TryTake();

    Player* _player = nullptr;
    bool _isPlayerInside = false;
    engine::TriggerOccupancy _occupancy{*this};
    bool _claimed = false;
    float _wastedTime = 0.0f;
};

}  // namespace hotel
