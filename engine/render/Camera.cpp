/*
 * Chooses the camera the scene is seen through and converts between world and screen. The matrices
 * are computed afresh on each call from the transform, the lens settings and the screen size held
 * by the input. Both conversions use the same pixelSize, so a point projected to the screen and a
 * ray sent back through it agree.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/events/Log.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Transform.h"

namespace engine {

// The tag outweighs the scene: a tagged camera kept across loads beats an untagged one in the
// active scene, because an untagged match is only remembered while the search goes on.
Camera* Camera::Main(const Engine& engine) {
    // Cameras of the active scene come before those kept across loads; cameras of other scenes are not
    // looked at.
    const auto& cameras = engine.enabledComponents().Of<Camera>();
    Camera* first = nullptr;
    for (const Scene* scene : {&engine.activeScene(), &engine.persistentScene()}) {
        for (const Handle<Camera>& handle : cameras) {
            Camera* camera = handle.get();
            if (!camera || &camera->gameObject().scene() != scene || !camera->isActiveAndEnabled()) continue;
            if (camera->gameObject().CompareTag("MainCamera")) return camera;
            if (!first) first = camera;
        }
    }
    if (first) return first;
    // A scene being set up (its installers run before its objects wake) has cameras that are not enabled
    // yet: look them up the slow way, which only happens then.
    for (const Scene* scene : {&engine.activeScene(), &engine.persistentScene()}) {
        for (Camera* camera : scene->FindObjectsOfType<Camera>()) {
            // Tests only the camera's own switch, since its object has not woken yet.
            if (!camera->enabled()) continue;
            if (camera->gameObject().CompareTag("MainCamera")) return camera;
            if (!first) first = camera;
        }
    }
    return first;
}

void Camera::OnEnable() {
    engine().enabledComponents().Add(*this);
}

void Camera::OnDisable() {
    engine().enabledComponents().Remove(*this);
}

void Camera::SetFieldOfView(float degrees) {
    // NaN or infinity keeps the former angle; other values are clamped.
    fieldOfView_ = std::isfinite(degrees) ? Mathf::Clamp(degrees, 1.0f, 179.0f) : fieldOfView_;
}

void Camera::SetClipPlanes(float nearPlane, float farPlane) {
    // Written as a negated condition so that NaN, which fails every comparison, is refused too.
    if (!(nearPlane > 0.0f && farPlane > nearPlane)) {
        Log::Error("Camera '" + name() + "': clip planes " + std::to_string(nearPlane) + ".." +
                   std::to_string(farPlane) + " refused");
        return;
    }
    near_ = nearPlane;
    far_ = farPlane;
}

Vector2 Camera::pixelSize() const {
    Vector2 size = engine().input().screenSize();
    // At least one pixel each way, so that aspect and the conversions do not divide by zero before
    // a size is known.
    return {size.x > 1.0f ? size.x : 1.0f, size.y > 1.0f ? size.y : 1.0f};
}

float Camera::aspect() const {
    Vector2 size = pixelSize();
    return size.x / size.y;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    return Matrix4x4::WorldToCamera(transform().position(), transform().rotation());
}

Matrix4x4 Camera::projectionMatrix() const {
    return Matrix4x4::Perspective(fieldOfView_, aspect(), near_, far_);
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const {
    Vector3 local = Quaternion::Inverse(transform().rotation()) * (worldPoint - transform().position());
    Vector4 clip = projectionMatrix() * (worldToCameraMatrix() * Vector4(worldPoint, 1.0f));
    Vector2 size = pixelSize();
    // A point in the camera's own plane has no projection; dividing by w would blow up, so the
    // screen centre is given instead. Otherwise -1..1 maps to the screen: 0.5 on an 800 pixel
    // width gives 0.75 * 800 = 600.
    if (std::fabs(clip.w) < 1e-6f) return {size.x * 0.5f, size.y * 0.5f, local.z};
    return {(clip.x / clip.w * 0.5f + 0.5f) * size.x, (clip.y / clip.w * 0.5f + 0.5f) * size.y, local.z};
}

// Builds the ray at depth 1 in camera space. On a 1600 x 900 screen with a 90 degree view, the
// point (1600, 450) gives x = 1.78 and y = 0 before rotation and normalising.
Vector3 Camera::ScreenPointToDirection(Vector2 screenPoint) const {
    Vector2 size = pixelSize();
    float tanHalf = std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
    float x = (screenPoint.x / size.x * 2.0f - 1.0f) * tanHalf * aspect();
    float y = (screenPoint.y / size.y * 2.0f - 1.0f) * tanHalf;
    return (transform().rotation() * Vector3(x, y, 1.0f)).normalized();
}

}  // namespace engine
