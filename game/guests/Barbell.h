#pragma once

#include "game/guests/SpecefiedAnimationPlace.h"

namespace hotel {

// A barbell station: the exercising guest lifts the station's barbell, which follows its hands and goes
// back to its stand afterwards.
class Barbell : public SpecefiedAnimationPlace {
public:
    // Set in the scene.
    engine::Transform* _barbelStartPosition = nullptr;
    engine::Transform* _barbell = nullptr;

protected:
    void OnPlaceGuest(Guest& guest) override;
    void OnRemoveGuest(Guest& guest) override;
};

}  // namespace hotel
