#pragma once

#include <limits>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class Engine;

// A perspective view of the scene from its object, looking along the object's forward axis. Its picture
// fills the screen, whose size it reads from the engine's input.
class Camera : public Behaviour {
public:
    enum class ClearFlags {
        Skybox,      // the sky gradient of the scene's render settings
        SolidColor,  // backgroundColor
    };

    // The camera the scene is seen through: the first active, enabled one tagged "MainCamera", otherwise
    // the first active, enabled one; null when there is none.
    static Camera* Main(const Engine& engine);

    // Vertical field of view in degrees, kept within 1..179.
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees);
    float nearClipPlane() const { return near_; }
    float farClipPlane() const { return far_; }
    // Refused (logged) unless 0 < near < far.
    void SetClipPlanes(float nearPlane, float farPlane);
    ClearFlags clearFlags() const { return clearFlags_; }
    void SetClearFlags(ClearFlags flags) { clearFlags_ = flags; }
    Color backgroundColor() const { return background_; }
    void SetBackgroundColor(Color color) { background_ = color; }

    // Objects whose origin stands higher than this (world y) are not drawn, nor anything under them, so
    // that the storeys above the one looked at are cut away. Infinite (nothing cut) unless set.
    float cutAwayHeight() const { return cutAway_; }
    void SetCutAwayHeight(float height) { cutAway_ = height; }
    // World-space UI is drawn over the scene, so labels on the storeys below the one looked at would show
    // through its floor: those lower than this are not drawn. Minus infinity (none) unless set.
    float uiFloorHeight() const { return uiFloor_; }
    void SetUIFloorHeight(float height) { uiFloor_ = height; }

    Vector2 pixelSize() const;
    float aspect() const;
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;
    // Screen pixels (origin bottom-left) in x and y, distance in front of the camera in z (negative when
    // the point is behind it).
    Vector3 WorldToScreenPoint(Vector3 worldPoint) const;
    // The world direction of the ray from the camera through a screen point.
    Vector3 ScreenPointToDirection(Vector2 screenPoint) const;

private:
    float fieldOfView_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 500.0f;
    float cutAway_ = std::numeric_limits<float>::infinity();
    float uiFloor_ = -std::numeric_limits<float>::infinity();
    ClearFlags clearFlags_ = ClearFlags::Skybox;
    Color background_{0.19f, 0.3f, 0.47f, 1.0f};
};

}  // namespace engine
