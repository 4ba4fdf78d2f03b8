#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/di/Roles.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Handle.h"
#include "engine/ui/PointerEventData.h"
#include "framework/controllers/CoreController.h"
#include "framework/signals/TheSignal.h"

namespace OrvexCore::Game::Controls {

class EventCatcher;

// Swipe speeds for whoever listens: while a finger moves, each listener gets its speed (catcher units
// per second, over 100); after it lifts, each listener's speed decays by its own drag until it is
// below its stop speed.
class SwipeEventCatcher : public Controllers::CoreController, public engine::ITickable {
public:
    using Callback = std::function<void(engine::Vector2)>;
    // Listeners are known by a key, so that the one who added a callback can remove it.
    using ListenerId = std::shared_ptr<Callback>;

    struct SwipeListener {
        engine::Vector2 speed;
        float drag = 0.0f;
        float stopSpeed = 0.0f;
        ListenerId callback;
    };

    ~SwipeEventCatcher() override;

    void Inject(engine::Injector& injector) override;
    void Construct() override;
    void Tick() override;

    ListenerId AddListener(Callback callback, float drag, float stopSpeed);
    // Removes the first listener with that callback.
    void RemoveListener(const ListenerId& callback);
    const std::vector<SwipeListener>& listeners() const { return _swipeListeners; }

    // Injected.
    engine::Handle<EventCatcher> eventCatcher;

    bool isPressed = false;
    float pressTime = 0.0f;
    engine::Vector2 swipeDistance;
    engine::Vector2 swipeSpeed;

private:
    using PointerSignal = OrvexSignals::TheSignal<engine::PointerEventData>;

    void Press(const engine::PointerEventData& data);
    void Send(SwipeListener& listener, engine::Vector2 speed);

    std::optional<int> _pointer;
    engine::Vector2 _lastPosition;
    std::vector<SwipeListener> _swipeListeners;
    PointerSignal::CallbackPtr _downCallback;
    PointerSignal::CallbackPtr _upCallback;
};

}  // namespace OrvexCore::Game::Controls
