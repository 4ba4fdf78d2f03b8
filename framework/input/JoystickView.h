#pragma once

#include "engine/scene/Handle.h"
#include "framework/input/IJoystickScreenAgent.h"
#include "framework/ui/CoreUIView.h"

namespace OrvexCore::Game::Controls {

// The floating joystick on the screen: shown while a touch uses it, its base under the origin and the
// knob `radius` canvas units out along the direction.
class JoystickView : public Views::UI::CoreUIView, public IJoystickScreenAgent {
public:
    engine::Handle<engine::RectTransform> _pointer;
    // Canvas units; the joystick settings' radius unless set.
    float radius = 0.0f;

    void JoystickStartUsing() override { Show(); }
    void JoystickStopUsing() override { Hide(); }
    void UpdateJoystickPosition(engine::Vector2 position) override;
    void UpdateJoystickDirection(engine::Vector2 direction) override;

protected:
    void InjectMembers(engine::Injector& injector) override;
};

}  // namespace OrvexCore::Game::Controls
