/*
 * Measures how fast a finger moves and sends that speed to listeners, then lets it fade after the
 * lift. Press and release signals only set state; Tick does the measuring and the fading. Each
 * listener stores the last speed it was sent, and its own fade starts from there.
 */
#include "framework/input/SwipeEventCatcher.h"

#include <algorithm>
#include <cmath>

#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/runtime/Engine.h"
#include "framework/input/EventCatcher.h"

namespace OrvexCore::Game::Controls {

SwipeEventCatcher::~SwipeEventCatcher() {
    if (!eventCatcher) return;
    if (_downCallback && eventCatcher->onDown.Has(*_downCallback)) eventCatcher->onDown.Off(_downCallback);
    if (_upCallback && eventCatcher->onUp.Has(*_upCallback)) eventCatcher->onUp.Off(_upCallback);
}

void SwipeEventCatcher::Inject(engine::Injector& injector) {
    injector.Get(eventCatcher);
}

void SwipeEventCatcher::Construct() {
    if (!eventCatcher) return;
    _downCallback = eventCatcher->onDown.On([this](engine::PointerEventData data) { Press(data); });
    // `_pointer` is left set so that Tick can still read a last movement before dropping it.
    _upCallback = eventCatcher->onUp.On([this](engine::PointerEventData) { isPressed = false; });
}

// The returned key is what RemoveListener compares. A new listener has zero speed, so it is not
// called until a press or a movement.
SwipeEventCatcher::ListenerId SwipeEventCatcher::AddListener(Callback callback, float drag, float stopSpeed) {
    auto id = std::make_shared<Callback>(std::move(callback));
    _swipeListeners.push_back({engine::Vector2(), drag, stopSpeed, id});
    return id;
}

void SwipeEventCatcher::RemoveListener(const ListenerId& callback) {
    auto it = std::find_if(_swipeListeners.begin(), _swipeListeners.end(),
                           [&](const SwipeListener& l) { return l.callback == callback; });
    if (it != _swipeListeners.end()) _swipeListeners.erase(it);
}

void SwipeEventCatcher::Press(const engine::PointerEventData& data) {
    // With no listeners the press is not followed at all, so one added during that touch waits for
    // the next press.
    if (_swipeListeners.empty()) return;
    isPressed = true;
    pressTime = static_cast<float>(eventCatcher->engine().time().time());
    _pointer = data.pointerId;
    _lastPosition = data.position;
    // Zero speed stops any glide left from the last swipe. Going backwards, a listener that
    // removes itself shifts only entries already visited.
    for (size_t i = _swipeListeners.size(); i-- > 0;) Send(_swipeListeners[i], engine::Vector2());
}

void SwipeEventCatcher::Send(SwipeListener& listener, engine::Vector2 speed) {
    // Stored before the call, because a callback that removes its listener leaves this reference
    // invalid.
    listener.speed = speed;
    // Kept alive through the call: a listener may remove itself.
    ListenerId callback = listener.callback;
    if (callback && *callback) (*callback)(speed);
}

void SwipeEventCatcher::Tick() {
    if (!eventCatcher) return;
    const float dt = eventCatcher->engine().time().deltaTime();
    if (_pointer) {
        if (const engine::Pointer* pointer = eventCatcher->LivePointer(*_pointer)) {
            const float screen = eventCatcher->engine().input().screenWidth();
            // Converts screen pixels to catcher units: a catcher 540 wide on a 1080 pixel screen
            // gives 0.5.
            const float scale = screen > 0.0f ? eventCatcher->width() / screen : 1.0f;
            swipeDistance = (pointer->position - _lastPosition) * scale;
            _lastPosition = pointer->position;
            // Moving 20 units in 0.02 seconds is 1000 units per second, sent as 10.
            swipeSpeed = dt > 0.0f ? swipeDistance / dt / 100.0f : engine::Vector2();
            // A finger held still sends nothing, so listeners keep their last moving speed and
            // glide from it after the lift.
            if (swipeDistance != engine::Vector2()) {
                for (size_t i = _swipeListeners.size(); i-- > 0;)
                    if (i < _swipeListeners.size()) Send(_swipeListeners[i], swipeSpeed);
            }
        }
        if (!isPressed) _pointer.reset();
    }
    // Speeds do not fade while a finger is down.
    if (isPressed) return;
    for (size_t i = 0; i < _swipeListeners.size(); ++i) {
        SwipeListener& listener = _swipeListeners[i];
        if (listener.speed == engine::Vector2()) continue;
        // With speed 10, drag 5 and dt 0.02 the factor is 0.9, giving 9. The clamp keeps a long
        // frame from reversing the direction.
        engine::Vector2 speed = listener.speed * std::clamp(1.0f - dt * listener.drag, 0.0f, 1.0f);
        // Each axis stops on its own. When both reach zero the listener gets one last call with
        // zero speed, and the check above then skips it.
        if (std::fabs(speed.x) <= listener.stopSpeed) speed.x = 0.0f;
        if (std::fabs(speed.y) <= listener.stopSpeed) speed.y = 0.0f;
        Send(listener, speed);
    }
}

}  // namespace OrvexCore::Game::Controls
