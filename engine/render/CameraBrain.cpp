/*
 * Drives the real camera from whichever virtual camera has the highest priority. Each late update
 * picks the live one, starts or advances a blend when it changes, and writes the resulting state
 * to the transform and the Camera component. The last state written is kept, since it is where the
 * next blend starts.
 */
#include "engine/render/CameraBrain.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Transform.h"

namespace engine {

float CameraBrain::blendProgress() const {
    return isBlending() ? blendElapsed_ / blendDuration_ : 1.0f;
}

void CameraBrain::LateUpdate() {
    const Time& time = engine().time();
    ManualUpdate(ignoreTimeScale_ ? time.unscaledDeltaTime() : time.deltaTime());
}

void CameraBrain::ManualUpdate(float deltaSeconds) {
    VirtualCamera* live = ChooseLive();
    // With no virtual camera enabled, the real camera stays where it is.
    if (!live) return;
    // Taken from the same clock as the delta in LateUpdate, so blends and virtual cameras agree
    // during a pause.
    const double now = ignoreTimeScale_ ? engine().time().unscaledTime() : engine().time().time();

    if (live != active_.get()) {
        VirtualCamera* outgoing = active_.get();
        active_ = live;
        if (hasOutput_ && defaultBlend_ > 0.0f) {
            // Blending from where the camera is now also continues smoothly out of an unfinished blend.
            blendFrom_ = output_;
            blendDuration_ = defaultBlend_;
            // The frame of the change draws the old view exactly; progress starts on the next one.
            blendElapsed_ = 0.0f;
        } else {
            blendDuration_ = 0.0f;
        }
        // Raised before Apply, so listeners still read the previous state from output().
        cameraActivated.Invoke(live, outgoing);
    } else if (isBlending()) {
        blendElapsed_ = std::min(blendElapsed_ + deltaSeconds, blendDuration_);
    }

    // Asked again each frame, so a blend heads for where the live camera is now, even if it moves.
    CameraState target = live->UpdateState(now);
    if (isBlending()) {
        float t = Mathf::SmoothStep(0.0f, 1.0f, blendElapsed_ / blendDuration_);
        Apply(CameraState::Lerp(blendFrom_, target, t));
    } else {
        blendDuration_ = 0.0f;
        Apply(target);
    }
}

// Virtual cameras list themselves with their engine while enabled, in the order they were enabled: of
// equal priorities the one enabled last is live.
VirtualCamera* CameraBrain::ChooseLive() {
    VirtualCamera* best = nullptr;
    for (const Handle<VirtualCamera>& handle : engine().enabledComponents().Of<VirtualCamera>()) {
        VirtualCamera* camera = handle.get();
        if (!camera || !camera->isActiveAndEnabled()) continue;
        // With priorities 10, 20 and 20, the third wins because equality also replaces.
        if (!best || camera->priority() >= best->priority()) best = camera;
    }
    return best;
}

void CameraBrain::Apply(const CameraState& state) {
    output_ = state;
    hasOutput_ = true;
    transform().SetPositionAndRotation(state.position, state.rotation);
    if (auto* camera = GetComponent<Camera>()) camera->SetFieldOfView(state.fieldOfView);
}

}  // namespace engine
