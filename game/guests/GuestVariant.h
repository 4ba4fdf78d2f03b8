#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/places/PlaceType.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace hotel {

class NpcAnimator;

// One look of a guest, for one kind of place: its animator, its accessories and, for gym guests, the
// hand bones that equipment is attached to.
class GuestVariant : public engine::Behaviour {
public:
    // Set in the template.
    NpcAnimator* _animator = nullptr;
    hotel::PlaceType _placeType = hotel::PlaceType::Room;
    std::vector<engine::GameObject*> _ammo;
    engine::Transform* _leftHand = nullptr;
    engine::Transform* _rightHand = nullptr;

    NpcAnimator* Animator() const { return _animator; }
    hotel::PlaceType PlaceType() const { return _placeType; }
    const std::vector<engine::GameObject*>& Ammo() const { return _ammo; }
    engine::Transform* LeftHand() const { return _leftHand; }
    engine::Transform* RightHand() const { return _rightHand; }
};

}  // namespace hotel
