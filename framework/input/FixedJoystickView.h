#pragma once

#include <string>

#include "engine/scene/Handle.h"
#include "framework/input/IFixedJoystickScreenAgent.h"
#include "framework/ui/CoreUIView.h"

namespace OrvexCore::Game::Controls {

// A joystick drawn at a fixed place: it takes the touches that start inside `_bounds`, and its knob
// returns to the centre when the touch ends.
class FixedJoystickView : public Views::UI::CoreUIView, public IFixedJoystickScreenAgent {
public:
    static constexpr float kReturnSeconds = 0.3f;

    engine::Handle<engine::RectTransform> _pointer;
    engine::Handle<engine::RectTransform> _bounds;
    std::string _id;
    // Canvas units; the joystick settings' radius unless set.
    float radius = 0.0f;

    const std::string& id() const override { return _id; }
    bool IsPointerInside(engine::Vector2 position) const override;
    void UpdateJoystickDirection(engine::Vector2 direction) override;
    void JoystickStartUsing() override {}
    void JoystickStopUsing() override;

protected:
    void InjectMembers(engine::Injector& injector) override;
};

}  // namespace OrvexCore::Game::Controls
