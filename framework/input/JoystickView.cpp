/*
 * Places the joystick's base and knob from the values the presenter passes in, with the knob's
 * reach taken from the settings unless the view has its own.
 */
#include "framework/input/JoystickView.h"

#include "engine/di/Container.h"
#include "framework/input/JoystickSettings.h"

namespace OrvexCore::Game::Controls {

void JoystickView::InjectMembers(engine::Injector& injector) {
    CoreUIView::InjectMembers(injector);
    if (radius > 0.0f) return;
    const JoystickSettings* settings = nullptr;
    injector.TryGet(settings);
    radius = (settings ? *settings : JoystickSettings::def()).radius;
}

void JoystickView::UpdateJoystickPosition(engine::Vector2 position) {
    transform().SetPosition({position.x, position.y, transform().position().z});
}

void JoystickView::UpdateJoystickDirection(engine::Vector2 direction) {
    // The direction's length counts: (0, 0.5) with radius 40 puts the knob 20 units up.
    if (_pointer) _pointer->SetAnchoredPosition(direction * radius);
}

}  // namespace OrvexCore::Game::Controls
