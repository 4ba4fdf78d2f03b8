#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"

namespace arcade {

// A coin in the maze: taken once when the ball rolls into it.
class Coin : public engine::Behaviour {
public:
    engine::Event<Coin&> Collected;

    bool collected() const { return collected_; }

protected:
    void OnTriggerEnter(engine::Collider& other) override;

private:
    bool collected_ = false;
};

}  // namespace arcade
