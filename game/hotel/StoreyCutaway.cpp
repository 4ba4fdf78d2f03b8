#include "game/hotel/StoreyCutaway.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace hotel {

float StoreyCutaway::StoreyBase(float y) const {
    if (_storeyHeight <= 0.0f) return 0.0f;
    // Half a metre of slack: a worker near the top of the stairs already counts as upstairs.
    return std::floor((y + 0.5f) / _storeyHeight) * _storeyHeight;
}

void StoreyCutaway::LateUpdate() {
    if (!_camera || !_worker) return;
    const float base = StoreyBase(_worker->position().y);
    _camera->SetCutAwayHeight(base + _cutAbove);
    _camera->SetUIFloorHeight(base - _belowFloor);
}

}  // namespace hotel
