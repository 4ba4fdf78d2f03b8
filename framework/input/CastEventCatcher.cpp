/*
 * Turns pointer events of the event catcher into physics casts. Each public overload picks a
 * signal and hands it to Single or All, which subscribe a handler; when the signal fires, CastAt
 * builds the ray and the derived class's Cast fills the hit buffer. That one buffer serves all
 * subscriptions, so its hits hold only until the next cast. Injection must come before any
 * subscription, since the overloads read the signals through the injected catcher.
 */
#include "framework/input/CastEventCatcher.h"

#include <stdexcept>

#include "engine/di/Container.h"
#include "engine/render/Camera.h"
#include "framework/input/EventCatcher.h"

namespace OrvexCore::Game::Controls {

void CastEventCatcher::Inject(engine::Injector& injector) {
    injector.Get(mainCamera);
    injector.Get(eventCatcher);
}

CastEventCatcher::Subscription CastEventCatcher::OnDown(float rayLength, int layerMask,
                                                        HitCallback callback) {
    return Single(eventCatcher->onDown, rayLength, layerMask, std::move(callback));
}
CastEventCatcher::Subscription CastEventCatcher::OnDown(float rayLength, int layerMask,
                                                        AllCallback callback) {
    return All(eventCatcher->onDown, rayLength, layerMask, std::move(callback));
}
CastEventCatcher::Subscription CastEventCatcher::OnDrag(float rayLength, int layerMask,
                                                        HitCallback callback) {
    return Single(eventCatcher->onDrag, rayLength, layerMask, std::move(callback));
}
CastEventCatcher::Subscription CastEventCatcher::OnDrag(float rayLength, int layerMask,
                                                        AllCallback callback) {
    return All(eventCatcher->onDrag, rayLength, layerMask, std::move(callback));
}
CastEventCatcher::Subscription CastEventCatcher::OnUp(float rayLength, int layerMask, HitCallback callback) {
    return Single(eventCatcher->onUp, rayLength, layerMask, std::move(callback));
}
CastEventCatcher::Subscription CastEventCatcher::OnUp(float rayLength, int layerMask, AllCallback callback) {
    return All(eventCatcher->onUp, rayLength, layerMask, std::move(callback));
}

CastEventCatcher::Subscription CastEventCatcher::Single(PointerSignal& signal, float rayLength, int layerMask,
                                                        HitCallback callback) {
    // Refused when subscribing, so the mistake shows at the caller and not at the first touch.
    if (!callback) throw std::invalid_argument("Cast callback is empty.");
    // The handler keeps a bare pointer to this object, so it must not be fired after the object is
    // gone.
    return signal.On([this, rayLength, layerMask, callback](engine::PointerEventData data) {
        // Cast puts the nearest hit first, so index 0 is enough. The callback gets a reference
        // into the shared buffer and must copy the hit to keep it.
        if (CastAt(data.position, rayLength, layerMask) > 0) callback(_results[0]);
    });
}

CastEventCatcher::Subscription CastEventCatcher::All(PointerSignal& signal, float rayLength, int layerMask,
                                                     AllCallback callback) {
    if (!callback) throw std::invalid_argument("Cast callback is empty.");
    return signal.On([this, rayLength, layerMask, callback](engine::PointerEventData data) {
        const int count = CastAt(data.position, rayLength, layerMask);
        // Only the first `count` entries belong to this cast; the buffer is not cleared, so later
        // ones may be left from an earlier cast. A count of 0 is passed on too.
        callback(_results, count);
    });
}

int CastEventCatcher::CastAt(engine::Vector2 screenPoint, float rayLength, int layerMask) {
    // Without a camera this counts as hitting nothing: Single stays silent and All reports 0 hits.
    if (!mainCamera) return 0;
    // The ray starts at the camera itself, so rayLength is measured from there.
    const engine::Vector3 origin = mainCamera->transform().position();
    const engine::Vector3 direction = mainCamera->ScreenPointToDirection(screenPoint);
    return Cast(origin, direction, rayLength, layerMask, _results);
}

}  // namespace OrvexCore::Game::Controls
