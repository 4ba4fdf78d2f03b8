/*
 * Keeps the list of pointers held down on a full-screen UI element and passes their events on as
 * signals. The list is changed before the signal goes out, so listeners already see the new state.
 * A lift that arrives while blocked is dropped and its entry stays; Update later finds that the
 * input no longer knows the pointer and sends the lift itself.
 */
#include "framework/input/EventCatcher.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace OrvexCore::Game::Controls {

EventCatcher* EventCatcher::Create(engine::Canvas& canvas) {
    engine::Engine& engine = canvas.engine();
    auto* rect = engine::RectTransform::Create(engine, "EventCatcher", canvas.rectTransform());
    rect->SetSiblingIndex(0);
    // Anchors on opposite corners with a zero size delta make the catcher follow the canvas's
    // size.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    auto* image = rect->gameObject().AddComponent<engine::Image>();
    // Alpha 0 keeps the image invisible while it still serves as the raycast target.
    image->SetColor(engine::Color(1, 1, 1, 0));
    return rect->gameObject().AddComponent<EventCatcher>();
}

const engine::PointerEventData* EventCatcher::GetPointer(int index) const {
    if (index < 0 || index >= pointerCount()) return nullptr;
    return &_pointers[static_cast<size_t>(index)];
}

const engine::Pointer* EventCatcher::LivePointer(int pointerId) const {
    if (blocked()) return nullptr;
    return engine().input().FindPointer(pointerId);
}

void EventCatcher::RemoveBlocker(const void* blocker) {
    auto it = std::find(blockers.begin(), blockers.end(), blocker);
    // Only the first match goes, so a blocker added twice must be removed twice before it stops
    // blocking.
    if (it != blockers.end()) blockers.erase(it);
}

engine::RectTransform* EventCatcher::rectTransform() const {
    return dynamic_cast<engine::RectTransform*>(&const_cast<EventCatcher*>(this)->transform());
}

engine::Canvas* EventCatcher::canvas() const {
    // The nearest canvas upwards is kept for later calls; a search that finds none is repeated
    // next time.
    if (!canvas_) {
        for (engine::Transform* t = &const_cast<EventCatcher*>(this)->transform(); t; t = t->parent()) {
            if (auto* found = t->gameObject().GetComponent<engine::Canvas>()) {
                canvas_ = found;
                break;
            }
        }
    }
    return canvas_.get();
}

float EventCatcher::width() const {
    engine::RectTransform* rect = rectTransform();
    return rect ? rect->rect().width : engine().input().screenWidth();
}

float EventCatcher::height() const {
    engine::RectTransform* rect = rectTransform();
    return rect ? rect->rect().height : engine().input().screenHeight();
}

float EventCatcher::ratio() const {
    const float screen = engine().input().screenWidth();
    // A width of 540 on a screen of 1080 gives 0.5; a screen width of 0 gives 1 instead of a
    // division by zero.
    return screen > 0.0f ? width() / screen : 1.0f;
}

void EventCatcher::OnPointerDown(const engine::PointerEventData& data) {
    if (blocked()) return;
    const bool known =
        std::any_of(_pointers.begin(), _pointers.end(),
                    [&](const engine::PointerEventData& p) { return p.pointerId == data.pointerId; });
    // A repeated press of a listed id adds no second entry and leaves the old one as it was, but
    // is still dispatched.
    if (!known) _pointers.push_back(data);
    onDown.Dispatch(data);
}

void EventCatcher::OnPointerUp(const engine::PointerEventData& data) {
    if (blocked()) return;
    std::erase_if(_pointers,
                  [&](const engine::PointerEventData& p) { return p.pointerId == data.pointerId; });
    onUp.Dispatch(data);
}

void EventCatcher::OnDrag(const engine::PointerEventData& data) {
    if (blocked()) return;
    // A drag of an unlisted id, such as one pressed while blocked, changes no entry but is still
    // dispatched.
    for (engine::PointerEventData& p : _pointers)
        if (p.pointerId == data.pointerId) p = data;
    onDrag.Dispatch(data);
}

void EventCatcher::Update() {
    if (blocked() || _pointers.empty()) return;
    const engine::Input& input = engine().input();
    // Copied out first because OnPointerUp erases from _pointers, which would break a loop running
    // over it.
    std::vector<engine::PointerEventData> gone;
    for (const engine::PointerEventData& p : _pointers)
        if (!input.FindPointer(p.pointerId)) gone.push_back(p);
    // If a listener adds a blocker during this loop, the remaining lifts are ignored, stay listed
    // and are tried again in a later Update.
    for (const engine::PointerEventData& p : gone) OnPointerUp(p);
}

}  // namespace OrvexCore::Game::Controls
