#pragma once

#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/places/Door.h"

namespace hotel {

// A room's hinged door: its leaf turns to fixed world rotations for closed, open and half open, whatever
// the scene sets, so every leaf is modelled to swing the same way.
class RoomDoor : public Door {
public:
    static constexpr engine::Vector3 _openedRotation{0, 90, 0};
    static constexpr engine::Vector3 _closedRotation{0, 0, 0};
    static constexpr engine::Vector3 _halfOpenedRotation{0, 45, 0};

    void Open() override;
    void Close() override;
    void HalfOpen();
    // Opens, waits one and a half door times and closes again.
    void GuestEnter();

private:
    void TurnTo(engine::Vector3 rotation);
    engine::Routine Entering();

    engine::Tween _turn;
    bool _reportedMissingLeaf = false;
};

}  // namespace hotel
