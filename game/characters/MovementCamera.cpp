/*
 * Switches between two cameras when the player's movement reports a start or a stop. The movement
 * subscribed to is remembered, so OnDisable detaches from that one even if the scene field has
 * changed since.
 */
#include "game/characters/MovementCamera.h"

#include "engine/render/VirtualCamera.h"
#include "game/characters/PlayerMovement.h"

namespace hotel {

void MovementCamera::OnEnable() {
    _subscribed = _playerMovement;
    if (_subscribed) _subscribed->IsMovingChanged.Add(this, &MovementCamera::OnMovingChanged);
}

void MovementCamera::OnDisable() {
    if (_subscribed) _subscribed->IsMovingChanged.Remove(this, &MovementCamera::OnMovingChanged);
    _subscribed = nullptr;
}

void MovementCamera::OnMovingChanged(bool isMoving) {
    if (_stayCamera) _stayCamera->gameObject().SetActive(!isMoving);
    if (_movingCamera) _movingCamera->gameObject().SetActive(isMoving);
}

}  // namespace hotel
