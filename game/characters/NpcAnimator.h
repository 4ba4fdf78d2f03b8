#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"

namespace engine {
class Animator;
}

namespace hotel {

// Plays idle and walk on a guest's or helper's animator; of the bool states it drives, at most one is on.
class NpcAnimator : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Animator* _animator = nullptr;
    std::string _walkingParam;

    virtual void Walk();
    virtual void Stop();
    void SetBool(std::string_view param);
    engine::Animator* Animator() const { return _animator; }
};

}  // namespace hotel
