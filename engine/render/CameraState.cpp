/*
 * Mixes two camera states; the field of view clamps t itself, so 1.2 gives the target's angle.
 */
#include "engine/render/CameraState.h"

namespace engine {

CameraState CameraState::Lerp(const CameraState& from, const CameraState& to, float t) {
    return {Vector3::Lerp(from.position, to.position, t), Quaternion::Slerp(from.rotation, to.rotation, t),
            from.fieldOfView + (to.fieldOfView - from.fieldOfView) * (t < 0 ? 0 : (t > 1 ? 1 : t))};
}

}  // namespace engine
