#pragma once

#include "game/characters/InteractableCharacter.h"

namespace hotel {

class Balance;
class PlayerAnimator;
class PlayerMovement;

// The worker the player steers: the one character with a balance, a joystick-driven movement and the
// paying animation.
class Player : public InteractableCharacter {
public:
    // Set in the scene.
    hotel::Balance* _balance = nullptr;
    engine::Transform* _moneyPoint = nullptr;
    PlayerMovement* _movement = nullptr;
    PlayerAnimator* _playerAnimator = nullptr;

    hotel::Balance* Balance() const { return _balance; }
    // Where claimed money flies to.
    engine::Transform* MoneyPoint() const { return _moneyPoint; }
    PlayerMovement* Movement() const { return _movement; }
    PlayerAnimator* Animator() const { return _playerAnimator; }
};

}  // namespace hotel
