#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {

// Base of the UI controls the player operates (buttons, sliders): an interactable switch that the canvas
// groups above can override.
class Selectable : public Behaviour {
public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    // Interactable itself, active and enabled, and not switched off by a canvas group.
    bool IsInteractable() const;

private:
    bool interactable_ = true;
};

}  // namespace engine
