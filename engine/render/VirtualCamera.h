#pragma once

#include "engine/math/Vector3.h"
#include "engine/render/CameraState.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"

namespace engine {

class Transform;

// A camera placement that the CameraBrain on the real camera can take over: it follows a target at an
// offset, optionally stays a distance behind it along its own forward axis, looks at a target, and may
// shake. Of the active, enabled virtual cameras the one with the highest priority is live; among equal
// priorities the one enabled most recently.
class VirtualCamera : public Behaviour {
public:
    int priority() const { return priority_; }
    void SetPriority(int priority) { priority_ = priority; }

    Transform* follow() const { return follow_.get(); }
    void SetFollow(Transform* target) { follow_ = target; }
    // World-space offset from the follow target.
    Vector3 followOffset() const { return followOffset_; }
    void SetFollowOffset(Vector3 offset) { followOffset_ = offset; }
    // With a follow target and a distance above 0 the camera stands that far back from the followed point
    // along its own forward axis (a framing distance); 0 places it at the followed point itself.
    float cameraDistance() const { return cameraDistance_; }
    void SetCameraDistance(float distance) { cameraDistance_ = distance > 0.0f ? distance : 0.0f; }
    Transform* lookAt() const { return lookAt_.get(); }
    void SetLookAt(Transform* target) { lookAt_ = target; }
    float fieldOfView() const { return fieldOfView_; }
    // Kept within 1..179 degrees.
    void SetFieldOfView(float degrees);

    // Shake: the position wanders by up to about this many units (0 is still).
    float noiseAmplitude() const { return noiseAmplitude_; }
    void SetNoiseAmplitude(float amplitude) { noiseAmplitude_ = amplitude > 0.0f ? amplitude : 0.0f; }
    float noiseFrequency() const { return noiseFrequency_; }
    void SetNoiseFrequency(float hertz) { noiseFrequency_ = hertz > 0.0f ? hertz : noiseFrequency_; }

    // Computes where the camera wants to be at `time` seconds, moves its own transform there and returns it.
    CameraState UpdateState(double time);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int priority_ = 10;
    Handle<Transform> follow_;
    Vector3 followOffset_;
    float cameraDistance_ = 0.0f;
    Handle<Transform> lookAt_;
    float fieldOfView_ = 60.0f;
    float noiseAmplitude_ = 0.0f;
    float noiseFrequency_ = 1.0f;
};

}  // namespace engine
