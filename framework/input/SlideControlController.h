#pragma once

#include <optional>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Handle.h"
#include "engine/ui/PointerEventData.h"
#include "framework/controllers/CoreController.h"
#include "framework/controllers/UpdateMethod.h"
#include "framework/input/SlideControlSettings.h"
#include "framework/signals/TheSignal.h"

namespace engine {
class Camera;
}

namespace OrvexCore::Game::Behaviours {
class SceneEventProvider;
class UpdateStream;
}  // namespace OrvexCore::Game::Behaviours

namespace OrvexCore::Game::Levels {
class OCLevelFacade;
}

namespace OrvexCore::Game::Controls {

class EventCatcher;

// A one-axis slider driven by the finger: `offset` moves by the finger's travel along the axis, faster
// for quick moves, and `delta` eases out after the finger lifts. A new one is made for each user, who
// assigns `settings` before Start; it runs until Stop or until the level ends.
class SlideControlController : public Controllers::CoreController {
public:
    enum class Axis { X = 1, Y = 2 };

    ~SlideControlController() override;

    void Inject(engine::Injector& injector) override;

    // Throws std::logic_error without settings.
    void Start(Behaviours::UpdateMethod method);
    void Stop();

    // Injected.
    engine::Handle<EventCatcher> eventCatcher;
    engine::Handle<engine::Camera> mainCamera;
    engine::Handle<Levels::OCLevelFacade> levelFacade;
    engine::Handle<Behaviours::SceneEventProvider> eventProvider;

    bool started = false;
    float offset = 0.0f;
    float delta = 0.0f;
    Behaviours::UpdateMethod updateMethod = Behaviours::UpdateMethod::EveryFrame;
    const SlideControlSettings::Settings* settings = nullptr;
    Axis axis = Axis::X;

    void Update(float dt);

private:
    using PointerSignal = OrvexSignals::TheSignal<engine::PointerEventData>;

    void Follow(int pointerId, engine::Vector2 screenPosition);
    engine::Vector2 ToViewport(engine::Vector2 screenPosition) const;
    void Unsubscribe();

    std::optional<int> _pointer;
    engine::Vector2 _lastPoint;
    PointerSignal::CallbackPtr _downCallback;
    PointerSignal::CallbackPtr _upCallback;
    engine::Handle<Behaviours::UpdateStream> _stream;
};

}  // namespace OrvexCore::Game::Controls
