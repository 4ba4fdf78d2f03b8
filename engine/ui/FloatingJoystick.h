#pragma once

#include <optional>

#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class Input;
struct Pointer;

// The on-screen stick the player steers with. A press in the lower part of the screen that lands on no
// other UI puts the stick's base under the finger; the knob follows the finger within the radius and the
// base is dragged along when the finger goes further. The axes are the knob's offset over the radius, on
// the unit disc; lifting or losing the finger sets them to 0. The mouse acts as a touch.
//
// It only keeps state; a renderer draws the base and knob while it is visible. Positions are screen
// pixels (origin bottom-left, y up). The radius is in UI units of the canvas above it, if any, so that it
// scales with the canvas; without a canvas it is in pixels.
class FloatingJoystick : public Behaviour {
public:
    float Horizontal() const { return axes_.x; }
    float Vertical() const { return axes_.y; }
    Vector2 Direction() const { return axes_; }

    bool visible() const { return pointerId_.has_value(); }
    // The pointer steering the stick, if any.
    std::optional<int> pointerId() const { return pointerId_; }
    Vector2 basePosition() const { return base_; }
    Vector2 knobPosition() const { return knob_; }
    float radiusPixels() const;

    float radius() const { return radius_; }
    // Refused (logged) unless positive.
    void SetRadius(float value);
    // The share of the screen height, from the bottom, where a press starts the stick. Clamped to 0..1.
    float activeAreaFraction() const { return activeArea_; }
    void SetActiveAreaFraction(float value);
    // Deflections below this share of the radius read as 0. Clamped to 0..1.
    float deadZone() const { return deadZone_; }
    void SetDeadZone(float value);

    // Called by the UI system for a press that no UI took; true when the stick takes this pointer.
    bool TryBegin(const Pointer& pointer, Vector2 screenSize);
    // Called by the UI system every frame: follows the taken pointer, or lets go when it is gone.
    void Track(const Input& input);
    void Release();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void FollowTo(Vector2 fingerPosition);

    float radius_ = 100.0f;
    float activeArea_ = 0.6f;
    float deadZone_ = 0.0f;
    std::optional<int> pointerId_;
    Vector2 base_;
    Vector2 knob_;
    Vector2 axes_;
};

}  // namespace engine
