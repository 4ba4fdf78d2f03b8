#pragma once

#include "engine/events/Event.h"
#include "engine/render/CameraState.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"

namespace engine {

class VirtualCamera;

// Sits on the real camera and moves it to the live virtual camera each frame, after every Update. When
// the live camera changes it blends position, rotation and field of view from where the camera was to
// the new one over the blend time, easing in and out; a blend time of 0 cuts. The first camera is taken
// at once. Blends run on real time by default, so that they finish while the game is paused.
class CameraBrain : public Behaviour {
public:
    // The incoming and the outgoing virtual camera (null for the first activation).
    Event<VirtualCamera*, VirtualCamera*> cameraActivated;

    float defaultBlend() const { return defaultBlend_; }
    void SetDefaultBlend(float seconds) { defaultBlend_ = seconds > 0.0f ? seconds : 0.0f; }
    bool ignoreTimeScale() const { return ignoreTimeScale_; }
    void SetIgnoreTimeScale(bool value) { ignoreTimeScale_ = value; }

    VirtualCamera* activeCamera() const { return active_.get(); }
    bool isBlending() const { return blendDuration_ > 0.0f && blendElapsed_ < blendDuration_; }
    // The length of the blend in progress; 0 when not blending.
    float activeBlendDuration() const { return isBlending() ? blendDuration_ : 0.0f; }
    // 0..1 through the blend in progress; 1 when not blending.
    float blendProgress() const;
    const CameraState& output() const { return output_; }

    // Chooses the live camera and moves the real one; runs in LateUpdate, callable directly in tests.
    void ManualUpdate(float deltaSeconds);

protected:
    void LateUpdate() override;

private:
    VirtualCamera* ChooseLive();
    void Apply(const CameraState& state);

    float defaultBlend_ = 1.0f;
    bool ignoreTimeScale_ = true;
    Handle<VirtualCamera> active_;
    bool hasOutput_ = false;
    CameraState output_;
    CameraState blendFrom_;
    float blendDuration_ = 0.0f;
    float blendElapsed_ = 0.0f;
};

}  // namespace engine
