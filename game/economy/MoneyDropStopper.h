#pragma once

#include "engine/scene/Behaviour.h"

namespace hotel {

// A trigger volume that stops the money dropping of any character walking into it.
class MoneyDropStopper : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace hotel
