/*
 * Works out where a virtual camera stands and looks: the follow target, offset and distance give
 * the position, and the look-at target, judged from that position, gives the rotation. UpdateState
 * writes both to the camera's own transform, then adds the shake to the returned state alone, so
 * the wobble does not build up in the transform from one update to the next.
 */
#include "engine/render/VirtualCamera.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
// Smooth wandering in -1..1 from a few incommensurate sines; deterministic in time.
float Wander(double t, float a, float b) {
    // Dividing by 1.6, the sum of the two amplitudes 1 and 0.6, keeps the result within -1..1.
    return static_cast<float>((std::sin(t * a) + std::sin(t * b * 1.7 + 1.3) * 0.6) / 1.6);
}
}  // namespace

void VirtualCamera::OnEnable() {
    engine().enabledComponents().Add(*this);
}

void VirtualCamera::OnDisable() {
    engine().enabledComponents().Remove(*this);
}

void VirtualCamera::SetFieldOfView(float degrees) {
    if (std::isfinite(degrees)) fieldOfView_ = Mathf::Clamp(degrees, 1.0f, 179.0f);
}

CameraState VirtualCamera::UpdateState(double time) {
    Transform& self = transform();
    Vector3 position = self.position();
    if (const Transform* target = follow_.get()) {
        position = target->position() + followOffset_;
        // The forward axis is still the one from before this update, because the look-at rotation
        // below needs the final position first.
        if (cameraDistance_ > 0.0f) position -= self.forward() * cameraDistance_;
    }
    Quaternion rotation = self.rotation();
    if (const Transform* target = lookAt_.get()) {
        Vector3 direction = target->position() - position;
        // Closer than 0.0001 units (squared, 1e-8) the direction is too short to be reliable, so
        // the current rotation stays.
        if (direction.sqrMagnitude() > 1e-8f) rotation = Quaternion::LookRotation(direction);
    }
    self.SetPositionAndRotation(position, rotation);

    CameraState state{position, rotation, fieldOfView_};
    if (noiseAmplitude_ > 0.0f) {
        const double t = time * noiseFrequency_ * 2.0 * Mathf::PI;
        state.position +=
            Vector3(Wander(t, 1.0f, 2.3f), Wander(t, 1.3f, 2.9f), Wander(t, 0.7f, 1.9f)) * noiseAmplitude_;
    }
    return state;
}

}  // namespace engine
