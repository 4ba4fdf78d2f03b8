#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class GameObject;
}

namespace hotel {

// Shows and hides one scene object, its model, in reaction to game events; the base of every view.
class View : public engine::Behaviour {
public:
    // Set in the scene. The view's own object or a child.
    engine::GameObject* Model = nullptr;

    // Activates the model unless it is already active.
    virtual void Show();
    virtual void Hide();
    // True while the model is not active.
    bool IsHidden() const;

protected:
    // The model, or null with one logged error when the scene left it unset.
    engine::GameObject* CheckedModel();

private:
    bool _reportedMissingModel = false;
};

}  // namespace hotel
