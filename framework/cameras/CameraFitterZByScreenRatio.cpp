/*
 * Offsets the object's local z according to the screen's proportions.
 */
#include "framework/cameras/CameraFitterZByScreenRatio.h"

#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "framework/format/NumberExtensions.h"

namespace OrvexCore::Game::Cameras {

void CameraFitterZByScreenRatio::UpdateInternal() {
    const engine::Vector2 screen = engine().input().screenSize();
    if (!(screen.y > 0.0f)) return;
    const float ratio = screen.x / screen.y;
    // Starting from the stored position keeps repeated updates from adding up. By default, ratio
    // 0.6 lies halfway between both offsets.
    engine::Vector3 position = _originalPosition;
    position.z +=
        Tools::NumberExtensions::Remap(ratio, _lowerRatio, _upperRatio, _lowerOffsetZ, _upperOffsetZ);
    transform().SetLocalPosition(position);
}

}  // namespace OrvexCore::Game::Cameras
