#include "game/places/ElevatorDoor.h"

#include "engine/events/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"

namespace hotel {

void ElevatorDoor::Open() {
    SlideTo(_openPosition, "open");
}

void ElevatorDoor::Close() {
    SlideTo(_closePosition, "closed");
}

// Opening and closing in quick turns would otherwise leave two tweens pulling the leaf both ways.
void ElevatorDoor::SlideTo(const engine::Transform* mark, const char* what) {
    if (!Model || !mark) {
        engine::Log::Error("Elevator door '" + name() + "' has no " + (Model ? what : "leaf") +
                           (Model ? " position" : "") + "; it does not move");
        return;
    }
    _slide.Kill();
    _slide =
        engine().tweens().Move(*Model, mark->position(), AnimationDuration()).SetLink(Model->gameObject());
}

}  // namespace hotel
