/*
 * Turns a finger's travel along one axis into a running `offset` and a per-update `delta`. Start
 * subscribes to the catcher's press and release signals and attaches an update stream to a scene
 * object; the stream then calls Update, which polls the followed pointer. Positions are compared
 * as fractions of the view, so the result does not depend on resolution. Stop undoes both links,
 * and the destructor relies on it because the callbacks capture this object.
 */
#include "framework/input/SlideControlController.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/di/Container.h"
#include "engine/events/Log.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "framework/controllers/SceneEventProvider.h"
#include "framework/controllers/UpdateStream.h"
#include "framework/format/NumberExtensions.h"
#include "framework/input/EventCatcher.h"
#include "framework/levels/OCLevelFacade.h"

namespace OrvexCore::Game::Controls {

SlideControlController::~SlideControlController() {
    Stop();
}

void SlideControlController::Inject(engine::Injector& injector) {
    injector.Get(eventCatcher);
    injector.TryGet(mainCamera);
    injector.TryGet(levelFacade);
    injector.TryGet(eventProvider);
}

void SlideControlController::Start(Behaviours::UpdateMethod method) {
    // Checked before anything changes, so a failed Start leaves the state as it was.
    if (!settings) throw std::logic_error("Settings can't be null. Assign before call Start.");
    if (method == Behaviours::UpdateMethod::None) {
        engine::Log::Warning("Can't be used here. Default selected.");
        method = Behaviours::UpdateMethod::EveryFrame;
    }
    updateMethod = method;
    started = true;
    if (!eventCatcher) return;
    // A finger already down when the slider starts is followed at once, without waiting for a new
    // press.
    if (const engine::PointerEventData* pressed = eventCatcher->GetPointer(0))
        Follow(pressed->pointerId, pressed->position);
    // Start may be called again while running; dropping the old callbacks first keeps presses from
    // being handled twice.
    Unsubscribe();
    _downCallback = eventCatcher->onDown.On(
        [this](engine::PointerEventData data) { Follow(data.pointerId, data.position); });
    _upCallback = eventCatcher->onUp.On([this](engine::PointerEventData data) {
        // Only the followed finger's release counts. A later press replaces the followed finger,
        // and the earlier one's release is then ignored.
        if (_pointer && *_pointer == data.pointerId) _pointer.reset();
    });

    // The level facade is preferred as host, then the event provider, then the catcher's own
    // object. The stream is a component of that object.
    engine::Component* host = levelFacade ? static_cast<engine::Component*>(levelFacade.get())
                                          : static_cast<engine::Component*>(eventProvider.get());
    engine::GameObject* object = host ? &host->gameObject() : &eventCatcher->gameObject();
    if (_stream) _stream->engine().Destroy(_stream.get());
    auto* stream = object->AddComponent<Behaviours::UpdateStream>();
    stream->SetUpdateMethod(method);
    stream->onUpdate = [this](float dt) { Update(dt); };
    _stream = stream;
}

void SlideControlController::Stop() {
    started = false;
    Unsubscribe();
    if (_stream) {
        // Cleared before the destroy request, so the stream cannot call back into this object
        // whenever its removal takes effect. `offset` and `delta` keep their last values.
        _stream->onUpdate = nullptr;
        _stream->engine().Destroy(_stream.get());
        _stream.Reset();
    }
}

void SlideControlController::Unsubscribe() {
    if (eventCatcher) {
        if (_downCallback && eventCatcher->onDown.Has(*_downCallback))
            eventCatcher->onDown.Off(_downCallback);
        if (_upCallback && eventCatcher->onUp.Has(*_upCallback)) eventCatcher->onUp.Off(_upCallback);
    }
    _downCallback.reset();
    _upCallback.reset();
}

// Starts measuring from the touch point; otherwise the first update would count the jump from the
// previous touch as travel.
void SlideControlController::Follow(int pointerId, engine::Vector2 screenPosition) {
    _pointer = pointerId;
    _lastPoint = ToViewport(screenPosition);
}

engine::Vector2 SlideControlController::ToViewport(engine::Vector2 p) const {
    const engine::Vector2 size =
        mainCamera ? mainCamera->pixelSize() : eventCatcher->engine().input().screenSize();
    // A size of zero gives 0 on that axis instead of a division by zero.
    return {size.x > 0.0f ? p.x / size.x : 0.0f, size.y > 0.0f ? p.y / size.y : 0.0f};
}

void SlideControlController::Update(float dt) {
    if (!started || !settings || !eventCatcher) return;
    const engine::Pointer* pointer = _pointer ? eventCatcher->LivePointer(*_pointer) : nullptr;
    if (!pointer) {
        // Eases `delta` towards zero without touching `offset`. At dt = 0.02 a fifth of it goes in
        // one update; the clamp keeps a dt above 0.1 from overshooting past zero.
        delta += (0.0f - delta) * std::clamp(dt * 10.0f, 0.0f, 1.0f);
        return;
    }
    const engine::Vector2 point = ToViewport(pointer->position);
    const float raw = axis == Axis::X ? point.x - _lastPoint.x : point.y - _lastPoint.y;
    // The factor comes from the distance alone, and multiplying by `raw` keeps the sign, so both
    // directions respond alike.
    delta = raw * Tools::NumberExtensions::Remap(std::fabs(raw), settings->sensitivityDeltaInput,
                                                 settings->sensitivityDeltaOutput);
    _lastPoint = point;
    offset += delta;
    // Only `offset` is limited; `delta` still reports the full step at the ends of the range.
    if (settings->clampOffset)
        offset = std::clamp(offset, settings->offsetMinMax.x, settings->offsetMinMax.y);
}

}  // namespace OrvexCore::Game::Controls
