#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandlers.h"
#include "framework/signals/TheSignal.h"

namespace engine {
class Canvas;
class RectTransform;
struct Pointer;
}  // namespace engine

namespace OrvexCore::Game::Controls {

// The one full-screen element that takes the touches meant for the game's controls: it needs a raycast
// target on its object (Create makes one) and tells the controls of each press, lift and drag. While
// any blocker is listed, every pointer event is ignored.
class EventCatcher : public engine::Behaviour,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IDragHandler {
public:
    // A transparent catcher stretched over `canvas`, drawn first so that the rest of the UI lies above.
    static EventCatcher* Create(engine::Canvas& canvas);

    OrvexSignals::TheSignal<engine::PointerEventData> onDown;
    OrvexSignals::TheSignal<engine::PointerEventData> onUp;
    OrvexSignals::TheSignal<engine::PointerEventData> onDrag;

    // The pointers down on the catcher, at most one entry per pointer id, in the order they were pressed.
    const std::vector<engine::PointerEventData>& pointers() const { return _pointers; }
    int pointerCount() const { return static_cast<int>(_pointers.size()); }
    // The index-th pointer down, or null.
    const engine::PointerEventData* GetPointer(int index) const;
    // The engine's pointer with that id as it is this frame, or null when it is gone or the catcher is
    // blocked: the controls that follow a finger read where it is now through this.
    const engine::Pointer* LivePointer(int pointerId) const;

    std::vector<const void*> blockers;
    bool blocked() const { return !blockers.empty(); }
    void AddBlocker(const void* blocker) { blockers.push_back(blocker); }
    // Removes one entry of the blocker.
    void RemoveBlocker(const void* blocker);

    engine::RectTransform* rectTransform() const;
    // The canvas above the catcher, or null.
    engine::Canvas* canvas() const;
    float width() const;
    float height() const;
    // Catcher width over screen width.
    float ratio() const;

    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;
    void OnDrag(const engine::PointerEventData& data) override;

protected:
    // A pointer lifted while the catcher was blocked is let go of here, once it is no longer blocked, so
    // that no control keeps following a finger that is gone.
    void Update() override;

private:
    std::vector<engine::PointerEventData> _pointers;
    mutable engine::Handle<engine::Canvas> canvas_;
};

}  // namespace OrvexCore::Game::Controls
