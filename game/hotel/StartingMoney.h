#pragma once

#include "engine/scene/Behaviour.h"

namespace hotel {

class MoneyStack;

// Lays the starting bills on their pile in a fresh game (no balance saved yet), so that the first
// purchase can be paid for.
class StartingMoney : public engine::Behaviour {
public:
    // Set in the scene.
    MoneyStack* _pile = nullptr;
    float _amount = 0.0f;

protected:
    void Start() override;
};

}  // namespace hotel
