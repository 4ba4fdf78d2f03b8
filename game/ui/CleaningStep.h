#pragma once

#include "game/ui/ZoneInteractStep.h"

namespace hotel {

class ActionState;

// Ends the tutorial guest's stay at once and waits for the worker to clean the room.
class CleaningStep : public ZoneInteractStep {
public:
    // Set in the scene.
    ActionState* _actionState = nullptr;

protected:
    void OnEnter() override;
    std::string MissingTarget() const override;
};

}  // namespace hotel
