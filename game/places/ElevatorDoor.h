#pragma once

#include "engine/tween/Tween.h"
#include "game/places/Door.h"

namespace hotel {

// One sliding door of the elevator car: the leaf glides between two marked positions.
class ElevatorDoor : public Door {
public:
    // Set in the scene.
    engine::Transform* _openPosition = nullptr;
    engine::Transform* _closePosition = nullptr;

    void Open() override;
    void Close() override;

private:
    void SlideTo(const engine::Transform* mark, const char* what);

    engine::Tween _slide;
};

}  // namespace hotel
