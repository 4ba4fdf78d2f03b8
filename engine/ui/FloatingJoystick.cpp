/*
 * Keeps the state of a stick steered by one pointer at a time. TryBegin claims a fresh press,
 * Track then looks that pointer up by its id and moves the stick, and Release lets go when the
 * pointer ends or the component is disabled.
 */
#include "engine/ui/FloatingJoystick.h"

#include <cmath>
#include <string>

#include "engine/events/Log.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"

namespace engine {

void FloatingJoystick::OnEnable() {
    engine().ui().Register(*this);
}

void FloatingJoystick::OnDisable() {
    // Clears the axes, so that a disabled stick does not keep steering.
    Release();
    engine().ui().Unregister(*this);
}

float FloatingJoystick::radiusPixels() const {
    const Canvas* canvas = gameObject().GetComponentInParent<Canvas>(true);
    return radius_ * (canvas ? canvas->scaleFactor() : 1.0f);
}

void FloatingJoystick::SetRadius(float value) {
    if (!(value > 0.0f) || !std::isfinite(value)) {
        Log::Error("FloatingJoystick: radius must be positive, not " + std::to_string(value));
        return;
    }
    radius_ = value;
}

void FloatingJoystick::SetActiveAreaFraction(float value) {
    if (std::isfinite(value)) activeArea_ = Mathf::Clamp01(value);
}

void FloatingJoystick::SetDeadZone(float value) {
    if (std::isfinite(value)) deadZone_ = Mathf::Clamp01(value);
}

bool FloatingJoystick::TryBegin(const Pointer& pointer, Vector2 screenSize) {
    if (pointerId_ || pointer.phase != PointerPhase::Began || !isActiveAndEnabled()) return false;
    // With a fraction of 0.6 on a screen 1920 high, presses above 1152 are left alone.
    if (pointer.position.y > screenSize.y * activeArea_) return false;
    pointerId_ = pointer.id;
    base_ = pointer.position;
    knob_ = pointer.position;
    axes_ = {};
    return true;
}

void FloatingJoystick::Track(const Input& input) {
    if (!pointerId_) return;
    const Pointer* pointer = input.FindPointer(*pointerId_);
    if (!pointer || pointer->ended()) {
        Release();
        return;
    }
    FollowTo(pointer->position);
}

void FloatingJoystick::Release() {
    pointerId_.reset();
    axes_ = {};
    // The base stays where it was, with the knob back at its centre.
    knob_ = base_;
}

void FloatingJoystick::FollowTo(Vector2 finger) {
    const float radius = radiusPixels();
    Vector2 offset = finger - base_;
    float distance = offset.magnitude();
    if (distance > radius) {
        // With radius 100, base at x 0 and finger at 150, the base moves to 50, leaving an offset
        // of exactly the radius.
        base_ = finger - offset * (radius / distance);
        offset = finger - base_;
        distance = radius;
    }
    knob_ = finger;
    // The rest of the range is not rescaled: with a dead zone of 0.2 and radius 100, an offset of
    // 10 reads 0 and one of 30 reads 0.3.
    axes_ = distance < deadZone_ * radius ? Vector2{} : offset / radius;
    // Rounding may leave the length a hair above 1 after the base was dragged along.
    axes_ = Vector2::ClampMagnitude(axes_, 1.0f);
}

}  // namespace engine
