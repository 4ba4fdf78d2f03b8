#pragma once

#include "engine/di/IInjectable.h"
#include "engine/scene/Behaviour.h"
#include "game/places/ITutorial.h"

namespace hotel {

class GuestSpawner;

// Starts the guests' arrivals when the hotel opens if the tutorial was passed in an earlier run, and
// answers for the tutorial to the places until the tutorial itself is in the scene: it is not running.
class GuestArrivals : public engine::Behaviour, public ITutorial {
public:
    // Set in the scene.
    GuestSpawner* _spawner = nullptr;

    bool IsRunning() const override { return false; }
    bool Started() const { return _started; }

protected:
    void Start() override;

private:
    bool _started = false;
};

}  // namespace hotel
