/*
 * Draws the joystick's knob: it follows the given direction during a touch and glides back to the
 * centre afterwards. Both steps first stop any tween on the knob, so only one thing moves it at a
 * time.
 */
#include "framework/input/FixedJoystickView.h"

#include "engine/di/Container.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"
#include "framework/input/JoystickSettings.h"

namespace OrvexCore::Game::Controls {

void FixedJoystickView::InjectMembers(engine::Injector& injector) {
    CoreUIView::InjectMembers(injector);
    // A radius already set above zero wins; otherwise it comes from the injected settings, or from
    // the defaults when none are bound.
    if (radius > 0.0f) return;
    const JoystickSettings* settings = nullptr;
    injector.TryGet(settings);
    radius = (settings ? *settings : JoystickSettings::def()).radius;
}

bool FixedJoystickView::IsPointerInside(engine::Vector2 position) const {
    // Without bounds the joystick takes no touches.
    return _bounds && _bounds->ContainsScreenPoint(position);
}

void FixedJoystickView::UpdateJoystickDirection(engine::Vector2 direction) {
    if (!_pointer) return;
    // A return still running from the last touch would pull the knob away from the finger.
    engine().tweens().KillTarget(*_pointer);
    // With a radius of 100, a direction of (0.5, 0) puts the knob at (50, 0).
    _pointer->SetAnchoredPosition(direction * radius);
}

void FixedJoystickView::JoystickStopUsing() {
    if (!_pointer) return;
    engine::Handle<engine::RectTransform> knob = _pointer;
    engine().tweens().KillTarget(*_pointer);
    engine()
        .tweens()
        .To([knob] { return knob ? knob->anchoredPosition() : engine::Vector2(); },
            [knob](engine::Vector2 at) {
                if (knob) knob->SetAnchoredPosition(at);
            },
            engine::Vector2(), kReturnSeconds)
        .SetTarget(*_pointer)
        .SetLink(_pointer->gameObject());
}

}  // namespace OrvexCore::Game::Controls
