/*
 * Turns one finger's touch into a stick direction and strength. Press and Release arrive as
 * signals from the event catcher, while Tick polls the held pointer, and both Press and Tick go
 * through UpdateDirection, which rewrites the public direction and deviation fields. Listeners
 * hear onDown, onDrag and onUp and read those fields from the controller. Settings must be in
 * place before activation, so Construct fills them in before it calls Activate.
 */
#include "framework/input/JoystickController.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

#include "engine/di/Container.h"
#include "engine/input/Pointer.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Canvas.h"
#include "framework/input/EventCatcher.h"
#include "framework/input/JoystickSettings.h"

namespace OrvexCore::Game::Controls {

namespace {

std::vector<std::string> SplitStates(const std::string& list) {
    std::vector<std::string> states;
    std::stringstream stream(list);
    std::string state;
    while (std::getline(stream, state, ',')) {
        // A blank piece has no such character, so the first erase empties it, and in the second
        // npos + 1 wraps to 0, which is harmless on an empty string. "a, ,b" therefore gives "a"
        // and "b".
        state.erase(0, state.find_first_not_of(" \t"));
        state.erase(state.find_last_not_of(" \t") + 1);
        if (!state.empty()) states.push_back(state);
    }
    return states;
}

// Degrees from `from` to `to`, positive counter-clockwise; 0 when either is zero.
float SignedAngle(engine::Vector2 from, engine::Vector2 to) {
    if (from.magnitude() == 0.0f || to.magnitude() == 0.0f) return 0.0f;
    // From (0, 1) to (-1, 0) the cross product is 1 and the dot product 0, which gives 90 degrees.
    const float cross = from.x * to.y - from.y * to.x;
    const float dot = from.x * to.x + from.y * to.y;
    return std::atan2(cross, dot) * 180.0f / std::numbers::pi_v<float>;
}

// Unit vector measured clockwise from straight up: 0 gives (0, 1) and 90 gives (1, 0). This is the
// opposite turning sense to SignedAngle.
engine::Vector2 FromDegrees(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    return {std::sin(radians), std::cos(radians)};
}

}  // namespace

// The subscribed callbacks capture this object, so they must come off the catcher before it goes.
JoystickController::~JoystickController() {
    DeactivateInternal();
}

void JoystickController::Inject(engine::Injector& injector) {
    ControllerSwitchableByState::Inject(injector);
    injector.Get(eventCatcher);
    injector.TryGet(settings);
}

void JoystickController::Construct() {
    // ActivateInternal and the state lists below read the settings without a null check, so the
    // fallback has to come first.
    if (!settings) settings = &JoystickSettings::def();
    AddActivationStates(SplitStates(settings->activateOnState));
    AddDeactivationStates(SplitStates(settings->deactivateOnState));
    if (settings->activateAtStart) Activate();
}

void JoystickController::ActivateInternal() {
    lastScreenDirection = settings->defaultDirection;
    if (!eventCatcher) return;
    _callbacks.push_back(eventCatcher->onDown.On([this](engine::PointerEventData data) { Press(data); }));
    auto release = eventCatcher->onUp.On([this](engine::PointerEventData data) { Release(data); });
    release->Priority(10000);
    _callbacks.push_back(release);
}

// The list mixes press and release callbacks, so each is looked up in both signals and removed
// where it is found.
void JoystickController::DeactivateInternal() {
    for (const auto& callback : _callbacks) {
        if (callback && eventCatcher) {
            if (eventCatcher->onDown.Has(*callback)) eventCatcher->onDown.Off(callback);
            if (eventCatcher->onUp.Has(*callback)) eventCatcher->onUp.Off(callback);
        }
    }
    _callbacks.clear();
}

// The newest press takes over as the followed pointer, even if another finger is still down. As
// the origin is set to the same point, the first update measures no movement and starts the stick
// only if offsetToEnable is zero or less.
void JoystickController::Press(const engine::PointerEventData& data) {
    _pointerData = data.pointerId;
    down = true;
    if (!settings->useLastDirection) lastScreenDirection = settings->defaultDirection;
    downPosition = data.position;
    UpdateDirection(data.position);
}

void JoystickController::Release(const engine::PointerEventData& data) {
    // While a pointer is followed, other fingers' releases are ignored. A release that passes
    // sends onUp even if the touch never left the dead zone, so listeners can get onUp without
    // onDown.
    if (_pointerData && *_pointerData != data.pointerId) return;
    _pointerData.reset();
    down = false;
    enabled = false;
    onUp.Dispatch();
}

void JoystickController::Tick() {
    if (!_pointerData || !eventCatcher) return;
    const engine::Pointer* pointer = eventCatcher->LivePointer(*_pointerData);
    // With no live pointer the last direction is kept until the release arrives.
    if (!pointer) return;
    UpdateDirection(pointer->position);
    if (enabled) onDrag.Dispatch();
}

float JoystickController::CanvasScale() const {
    engine::Canvas* canvas = eventCatcher ? eventCatcher->canvas() : nullptr;
    return canvas ? canvas->scaleFactor() : 1.0f;
}

void JoystickController::UpdateDirection(engine::Vector2 p) {
    const engine::Vector2 v = p - downPosition;
    const float c = v.magnitude();
    // Once set, `enabled` holds until Release, so moving back into the dead zone does not stop the
    // stick.
    if (c >= settings->offsetToEnable && !enabled) {
        enabled = true;
        // Sent before the directions below are recomputed, so listeners still read the previous
        // update's values here; the onDrag that Tick sends afterwards carries the new ones.
        onDown.Dispatch();
    }
    const float r = settings->radius * CanvasScale();
    deviationNormalizedUnclamped = r > 0.0f ? c / r : 0.0f;
    if (settings->followWhenOutside && deviationNormalizedUnclamped > 1.0f) {
        // Drags the origin along until the finger is exactly one radius away. With r = 40, origin
        // (0, 0) and finger (100, 0), the origin moves to (60, 0). It moves along the same line,
        // so the direction taken from `v` still holds.
        downPosition = p - (c > 0.00001f ? v / c : engine::Vector2()) * r;
        onDown.Dispatch();
    }
    screenDirection = c > 0.00001f ? v / c : engine::Vector2();
    if (screenDirection.magnitude() <= TOLERANCE) screenDirection = engine::Vector2();
    if (settings->clampAngles) {
        const float s = SignedAngle(settings->origin, screenDirection);
        // The limits are swapped because FromDegrees turns the other way. With limits -45 and 45
        // and an upward origin, a pull to the right measures -90 and becomes FromDegrees(45), up
        // and to the right.
        if (s < settings->angleMinMax.x) {
            screenDirection = FromDegrees(settings->angleMinMax.y);
        } else if (s > settings->angleMinMax.y) {
            screenDirection = FromDegrees(settings->angleMinMax.x);
        }
    }
    lastScreenDirection = screenDirection * -1.0f;
    const float k = std::clamp(deviationNormalizedUnclamped, 0.0f, 1.0f);
    const engine::Quaternion toWorld = engine::Quaternion::Euler(settings->rotateScreenToWorld);
    const auto world = [&](engine::Vector2 d) { return toWorld * engine::Vector3(d.x, d.y, 0.0f); };
    // The order inside each case decides what gets scaled. For a pull straight up by half the
    // radius, None gives a screen direction of (0, 0.5) and a world direction of the same length,
    // while Semi takes the world direction before scaling, so it keeps length 1.
    switch (settings->stiffness) {
        case Stiffness::Semi:
            worldDirection = world(screenDirection);
            deviationNormalized = k;
            screenDirection = screenDirection * k;
            break;
        case Stiffness::Full:
            deviationNormalized = 1.0f;
            worldDirection = world(screenDirection);
            break;
        case Stiffness::None:
        default:
            deviationNormalized = k;
            screenDirection = screenDirection * k;
            worldDirection = world(screenDirection);
            break;
    }
    deviation = r * deviationNormalized;
}

}  // namespace OrvexCore::Game::Controls
