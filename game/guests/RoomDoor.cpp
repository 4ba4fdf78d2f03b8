/*
 * Swings the door leaf between fixed rotations. Open, Close and HalfOpen all go through TurnTo,
 * which keeps a single tween in _turn; GuestEnter chains an opening and a closing in a coroutine.
 */
#include "game/guests/RoomDoor.h"

#include "engine/events/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"

namespace hotel {

void RoomDoor::Open() {
    TurnTo(_openedRotation);
}

void RoomDoor::Close() {
    TurnTo(_closedRotation);
}

void RoomDoor::HalfOpen() {
    TurnTo(_halfOpenedRotation);
}

void RoomDoor::GuestEnter() {
    StartRoutine(Entering());
}

engine::Routine RoomDoor::Entering() {
    Open();
    // The swing takes one duration, so the door stands open for the other half: at 0.4 s it waits
    // 0.6 s, 0.2 s of it fully open.
    co_await engine::WaitForSeconds{AnimationDuration() * 1.5f};
    Close();
}

// A new pose replaces the swing in progress instead of fighting it.
void RoomDoor::TurnTo(engine::Vector3 rotation) {
    if (!Model) {
        if (!_reportedMissingLeaf) {
            _reportedMissingLeaf = true;
            engine::Log::Error("Room door '" + name() + "' has no door leaf; it does not move");
        }
        return;
    }
    _turn.Kill();
    // The time is the same for any angle, so half open to open turns slower than closed to open.
    _turn = engine().tweens().Rotate(*Model, rotation, AnimationDuration()).SetLink(Model->gameObject());
}

}  // namespace hotel
