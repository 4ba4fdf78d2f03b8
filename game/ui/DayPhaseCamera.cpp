/*
 * Starts a fade from the camera's current background colour when a suitable phase comes; an
 * unsuitable one starts nothing.
 */
#include "game/ui/DayPhaseCamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/Handle.h"
#include "game/ui/Animations.h"

namespace hotel {

void DayPhaseCamera::OnSuitablePhase() {
    if (!_camera) return;
    Animations::ColorFade(
        *this, _camera->backgroundColor(), _destinationColor,
        [camera = engine::Handle<engine::Camera>(_camera)](engine::Color color) {
            // The camera may be destroyed while the fade is still running.
            if (camera) camera->SetBackgroundColor(color);
        },
        _transitionDuration);
}

void DayPhaseCamera::OnNotSuitablePhase() {}

}  // namespace hotel
