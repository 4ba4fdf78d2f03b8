#pragma once

#include <functional>

#include "framework/controllers/TinyBehaviourUpdate.h"

namespace OrvexCore::Game::Behaviours {

// Calls back in the chosen engine phase for as long as it lives: a plain controller's per-frame work
// that ends with the object it is put on (a level's root, the scene's event provider).
class UpdateStream : public TinyBehaviourUpdate {
public:
    std::function<void(float)> onUpdate;

protected:
    void UpdateSelf(float dt) override {
        if (onUpdate) onUpdate(dt);
    }
};

}  // namespace OrvexCore::Game::Behaviours
