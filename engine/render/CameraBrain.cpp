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
    if (!live) return;
    const double now = ignoreTimeScale_ ? engine().time().unscaledTime() : engine().time().time();

    if (live != active_.get()) {
        VirtualCamera* outgoing = active_.get();
        active_ = live;
        if (hasOutput_ && defaultBlend_ > 0.0f) {
            // Blending from where the camera is now also continues smoothly out of an unfinished blend.
            blendFrom_ = output_;
            blendDuration_ = defaultBlend_;
            blendElapsed_ = 0.0f;
        } else {
            blendDuration_ = 0.0f;
        }
        cameraActivated.Invoke(live, outgoing);
    } else if (isBlending()) {
        blendElapsed_ = std::min(blendElapsed_ + deltaSeconds, blendDuration_);
    }

    CameraState target = live->UpdateState(now);
    if (isBlending()) {
        float t = Mathf::SmoothStep(0.0f, 1.0f, blendElapsed_ / blendDuration_);
        Apply(CameraState::Lerp(blendFrom_, target, t));
    } else {
        blendDuration_ = 0.0f;
        Apply(target);
    }
}

VirtualCamera* CameraBrain::ChooseLive() {
    known_.erase(std::remove_if(known_.begin(), known_.end(), [](const Known& k) { return !k.camera; }),
                 known_.end());
    for (Known& k : known_) k.live = k.live && k.camera->isActiveAndEnabled();
    for (VirtualCamera* camera : engine().FindObjectsOfType<VirtualCamera>()) {
        if (!camera->isActiveAndEnabled()) continue;
        auto it = std::find_if(known_.begin(), known_.end(),
                               [&](const Known& k) { return k.camera.get() == camera; });
        if (it == known_.end()) {
            known_.push_back({camera, ++nextStamp_, true});
        } else if (!it->live) {
            it->stamp = ++nextStamp_;
            it->live = true;
        }
    }
    VirtualCamera* best = nullptr;
    long bestStamp = -1;
    for (const Known& k : known_) {
        if (!k.live) continue;
        int priority = k.camera->priority();
        if (!best || priority > best->priority() || (priority == best->priority() && k.stamp > bestStamp)) {
            best = k.camera.get();
            bestStamp = k.stamp;
        }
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
