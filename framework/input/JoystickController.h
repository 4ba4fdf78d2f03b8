#pragma once

#include <memory>
#include <optional>

#include "engine/di/Roles.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"
#include "engine/ui/PointerEventData.h"
#include "framework/controllers/ControllerSwitchableByState.h"
#include "framework/signals/TheSignal.h"

namespace OrvexCore::Game::Controls {

class EventCatcher;
class JoystickSettings;

// The floating joystick: a press on the event catcher puts its origin under the finger; once the finger
// has moved past the dead zone it acts, giving a direction and a strength on the screen and on the world
// plane. Switched on at start or by the level's states, as its settings say.
class JoystickController : public Controllers::ControllerSwitchableByState, public engine::ITickable {
public:
    static constexpr float TOLERANCE = 0.0001f;

    ~JoystickController() override;

    void Inject(engine::Injector& injector) override;
    void Construct() override;
    void Tick() override;

    // Injected.
    engine::Handle<EventCatcher> eventCatcher;
    // Injected when bound, else the settings asset.
    const JoystickSettings* settings = nullptr;

    // After the dead zone is passed, and again whenever the origin moves with the finger.
    OrvexSignals::TheSignal<> onDown;
    // Every frame while acting.
    OrvexSignals::TheSignal<> onDrag;
    OrvexSignals::TheSignal<> onUp;

    bool down = false;
    bool enabled = false;
    engine::Vector2 downPosition;
    engine::Vector2 screenDirection;
    engine::Vector2 lastScreenDirection;
    engine::Vector3 worldDirection;
    float deviation = 0.0f;
    float deviationNormalized = 0.0f;
    float deviationNormalizedUnclamped = 0.0f;

protected:
    void ActivateInternal() override;
    void DeactivateInternal() override;

private:
    using PointerSignal = OrvexSignals::TheSignal<engine::PointerEventData>;

    void Press(const engine::PointerEventData& data);
    void Release(const engine::PointerEventData& data);
    void UpdateDirection(engine::Vector2 position);
    float CanvasScale() const;

    std::vector<PointerSignal::CallbackPtr> _callbacks;
    std::optional<int> _pointerData;
};

}  // namespace OrvexCore::Game::Controls
