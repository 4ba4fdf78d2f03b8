/*
 * Derives a camera distance from the world width that has to fit.
 */
#include "framework/cameras/CameraFitterByWorldWidth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Camera.h"

namespace OrvexCore::Game::Cameras {

void CameraFitterByWorldWidth::UpdateInternal() {
    if (!cam) return;
    const float aspect = cam->aspect();
    if (!(aspect > 0.0f)) return;
    // Width 10 at aspect 0.5 needs height 20; with a 90 degree field of view the distance is 10.
    _frustumHeight = std::max(width, minWidth) * multiplier / aspect;
    const float halfFov = cam->fieldOfView() * 0.5f * std::numbers::pi_v<float> / 180.0f;
    _distance = _frustumHeight * 0.5f / std::tan(halfFov);
    transform().SetPosition(engine::Vector3(centerX, 0.0f, 0.0f) - transform().forward() * _distance);
}

}  // namespace OrvexCore::Game::Cameras
