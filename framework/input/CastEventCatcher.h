#pragma once

#include <array>
#include <functional>

#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Handle.h"
#include "engine/ui/PointerEventData.h"
#include "framework/controllers/CoreController.h"
#include "framework/signals/TheSignal.h"

namespace engine {
class Camera;
}

namespace OrvexCore::Game::Controls {

class EventCatcher;

// Casts into the scene from the main camera through a touch point, on a press, a drag or a lift. The
// single form calls back with the nearest hit, only when something is hit; the all form always calls
// back with the shared buffer of hits and their count.
class CastEventCatcher : public Controllers::CoreController {
public:
    static constexpr int kBufferSize = 20;
    // Every layer except the one that ignores casts.
    static constexpr int kDefaultLayerMask = -5;

    using Buffer = std::array<engine::RaycastHit, kBufferSize>;
    using HitCallback = std::function<void(const engine::RaycastHit&)>;
    using AllCallback = std::function<void(const Buffer&, int)>;
    using Subscription = OrvexSignals::TheSignal<engine::PointerEventData>::CallbackPtr;

    void Inject(engine::Injector& injector) override;

    Subscription OnDown(float rayLength, HitCallback callback) {
        return OnDown(rayLength, kDefaultLayerMask, std::move(callback));
    }
    Subscription OnDown(float rayLength, int layerMask, HitCallback callback);
    Subscription OnDown(float rayLength, AllCallback callback) {
        return OnDown(rayLength, kDefaultLayerMask, std::move(callback));
    }
    Subscription OnDown(float rayLength, int layerMask, AllCallback callback);
    Subscription OnDrag(float rayLength, HitCallback callback) {
        return OnDrag(rayLength, kDefaultLayerMask, std::move(callback));
    }
    Subscription OnDrag(float rayLength, int layerMask, HitCallback callback);
    Subscription OnDrag(float rayLength, AllCallback callback) {
        return OnDrag(rayLength, kDefaultLayerMask, std::move(callback));
    }
    Subscription OnDrag(float rayLength, int layerMask, AllCallback callback);
    Subscription OnUp(float rayLength, HitCallback callback) {
        return OnUp(rayLength, kDefaultLayerMask, std::move(callback));
    }
    Subscription OnUp(float rayLength, int layerMask, HitCallback callback);
    Subscription OnUp(float rayLength, AllCallback callback) {
        return OnUp(rayLength, kDefaultLayerMask, std::move(callback));
    }
    Subscription OnUp(float rayLength, int layerMask, AllCallback callback);

    // Injected.
    engine::Handle<engine::Camera> mainCamera;
    engine::Handle<EventCatcher> eventCatcher;

protected:
    // Casts from `origin` along the unit `direction`; writes the hits, nearest first, and returns how many.
    virtual int Cast(engine::Vector3 origin, engine::Vector3 direction, float length, int layerMask,
                     Buffer& results) = 0;

private:
    using PointerSignal = OrvexSignals::TheSignal<engine::PointerEventData>;

    Subscription Single(PointerSignal& signal, float rayLength, int layerMask, HitCallback callback);
    Subscription All(PointerSignal& signal, float rayLength, int layerMask, AllCallback callback);
    int CastAt(engine::Vector2 screenPoint, float rayLength, int layerMask);

    Buffer _results{};
};

}  // namespace OrvexCore::Game::Controls
