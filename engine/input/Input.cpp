/*
 * Turns queued device events into one frame's pointers, keys, axes, screen size and app
 * visibility. BeginFrame must run once per frame before any query: it ages the previous state,
 * then feeds waiting and newly collected events through Apply. An event that would hide an earlier
 * change of the same frame is refused and goes to deferred_, which is replayed first in the next
 * frame. The queries only read the resulting state.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

#include "engine/events/Log.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {
bool IsPointerEvent(InputEvent::Type t) {
    using T = InputEvent::Type;
    return t == T::PointerDown || t == T::PointerMove || t == T::PointerUp || t == T::PointerCancel;
}
bool IsKeyEvent(InputEvent::Type t) {
    return t == InputEvent::Type::KeyDown || t == InputEvent::Type::KeyUp;
}
bool IsAppEvent(InputEvent::Type t) {
    return t == InputEvent::Type::AppHidden || t == InputEvent::Type::AppShown;
}
}  // namespace

void Input::BeginFrame() {
    // Ended pointers were visible for one frame and go now, before new events, so that a press
    // with the same id can start afresh.
    std::erase_if(pointers_, [](const Pointer& p) { return p.ended(); });
    for (Pointer& p : pointers_) {
        p.phase = PointerPhase::Stationary;
        p.delta = {};
    }
    down_.fill(false);
    up_.fill(false);
    appChangedThisFrame_ = false;

    // Events left from the last frame go ahead of those the sources append, which keeps them in
    // order; the swap also leaves deferred_ empty for this frame.
    incoming_.clear();
    incoming_.swap(deferred_);
    for (const auto& source : sources_) source->Collect(incoming_);

    // Once one event of a pointer or key waits for the next frame, its later events wait too, in order.
    std::set<int> waitingPointers;
    std::set<KeyCode> waitingKeys;
    bool waitingApp = false;
    // Two taps by one pointer arriving together, down-up-down-up, take four frames: began, ended,
    // began, ended. The first up is refused, and the waiting set then holds back the rest.
    auto process = [&](const InputEvent& event) {
        bool pointer = IsPointerEvent(event.type);
        bool key = IsKeyEvent(event.type);
        bool app = IsAppEvent(event.type);
        bool blocked = (pointer && waitingPointers.count(event.pointerId)) ||
                       (key && waitingKeys.count(event.key)) || (app && waitingApp);
        if (blocked || !Apply(event)) {
            deferred_.push_back(event);
            if (pointer) waitingPointers.insert(event.pointerId);
            if (key) waitingKeys.insert(event.key);
            if (app) waitingApp = true;
        }
    };
    for (const InputEvent& event : incoming_) {
        if (event.type != InputEvent::Type::FocusLost) {
            process(event);
            continue;
        }
        // Expanded here, not when collected, because the releases depend on what the events before
        // it have pressed. They can wait like other events, for example when a key went down this
        // frame.
        for (const InputEvent& release : FocusReleases()) process(release);
    }
    incoming_.clear();
}

void Input::AddSource(std::shared_ptr<InputSource> source) {
    if (source) sources_.push_back(std::move(source));
}

// Events of this source that already wait in deferred_ are still applied. Do not add or remove
// sources from within Collect, since BeginFrame is then iterating over the list.
void Input::RemoveSource(const InputSource& source) {
    std::erase_if(sources_, [&](const auto& s) { return s.get() == &source; });
}

// The result points into pointers_, so it must not be kept past the next BeginFrame, which erases
// and adds elements.
const Pointer* Input::GetPointer(int index) const {
    if (index < 0 || index >= pointerCount()) return nullptr;
    return &pointers_[static_cast<std::size_t>(index)];
}

const Pointer* Input::FindPointer(int id) const {
    for (const Pointer& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

Pointer* Input::Find(int id) {
    for (Pointer& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

bool Input::mouseButtonHeld() const {
    const Pointer* mouse = FindPointer(MousePointerId);
    return mouse && !mouse->ended();
}

bool Input::mouseButtonDown() const {
    const Pointer* mouse = FindPointer(MousePointerId);
    return mouse && mouse->phase == PointerPhase::Began;
}

// A cancelled press counts as up too, so losing focus also reports the end of a press.
bool Input::mouseButtonUp() const {
    const Pointer* mouse = FindPointer(MousePointerId);
    return mouse && mouse->ended();
}

// Of the pointers only the held mouse counts here, whereas anyKeyDown counts a press by any
// pointer.
bool Input::anyKey() const {
    return std::find(held_.begin(), held_.end(), true) != held_.end() || mouseButtonHeld();
}

bool Input::anyKeyDown() const {
    if (std::find(down_.begin(), down_.end(), true) != down_.end()) return true;
    return std::any_of(pointers_.begin(), pointers_.end(),
                       [](const Pointer& p) { return p.phase == PointerPhase::Began; });
}

float Input::GetAxis(std::string_view name) const {
    if (auto it = axisOverrides_.find(name); it != axisOverrides_.end()) return it->second;
    if (name == "Horizontal") return KeyAxis(KeyCode::A, KeyCode::LeftArrow, KeyCode::D, KeyCode::RightArrow);
    if (name == "Vertical") return KeyAxis(KeyCode::S, KeyCode::DownArrow, KeyCode::W, KeyCode::UpArrow);
    // The insert succeeds only the first time a name is seen, which limits the error to one per
    // name.
    if (reportedAxes_.insert(std::string(name)).second)
        Log::Error("Input: no axis named '" + std::string(name) + "'; it reads 0");
    return 0.0f;
}

// Two keys for the same direction still give 1: D with the right arrow is 1, and adding A makes it
// 0.
float Input::KeyAxis(KeyCode negative1, KeyCode negative2, KeyCode positive1, KeyCode positive2) const {
    float value = 0.0f;
    if (GetKey(negative1) || GetKey(negative2)) value -= 1.0f;
    if (GetKey(positive1) || GetKey(positive2)) value += 1.0f;
    return value;
}

bool Input::Slot(const KeySet& set, KeyCode key) {
    auto index = static_cast<std::size_t>(key);
    return key != KeyCode::None && index < set.size() && set[index];
}

// Unlike the const overload this does no range check; ApplyKey rules out None and out-of-range
// keys before calling it.
bool& Input::Slot(KeySet& set, KeyCode key) {
    return set[static_cast<std::size_t>(key)];
}

// Ignored or invalid events return true as well, since false would bring the same event back in
// every later frame.
bool Input::Apply(const InputEvent& event) {
    using T = InputEvent::Type;
    switch (event.type) {
        case T::PointerDown:
        case T::PointerMove:
        case T::PointerUp:
        case T::PointerCancel:
            return ApplyPointer(event);
        case T::KeyDown:
        case T::KeyUp:
            return ApplyKey(event);
        case T::ScreenResize:
            if (!IsFinite(event.size) || event.size.x < 1.0f || event.size.y < 1.0f) {
                Log::Error("Input: ignoring a screen size of " + std::to_string(event.size.x) + " x " +
                           std::to_string(event.size.y));
            } else {
                screenSize_ = event.size;
            }
            return true;
        case T::FocusLost:
            return true;
        case T::AppHidden:
        case T::AppShown: {
            const bool hidden = event.type == T::AppHidden;
            // A repeat of the current state is consumed without using up the frame's one change.
            // Hidden, shown, hidden arriving together spread over three frames.
            if (hidden == appHidden_) return true;
            if (appChangedThisFrame_) return false;
            appHidden_ = hidden;
            appChangedThisFrame_ = true;
            return true;
        }
        case T::AxisOverride:
            if (!std::isfinite(event.value)) {
                Log::Error("Input: ignoring a non-finite value for axis '" + event.axis + "'");
            } else {
                axisOverrides_[event.axis] = Mathf::Clamp(event.value, -1.0f, 1.0f);
            }
            return true;
        case T::AxisRelease:
            axisOverrides_.erase(event.axis);
            return true;
    }
    return true;
}

bool Input::ApplyPointer(const InputEvent& event) {
    using T = InputEvent::Type;
    // A cancel carries no position of its own, so it skips this check and must not move the mouse
    // position below.
    if (event.type != T::PointerCancel && !IsFinite(event.position)) {
        Log::Error("Input: ignoring a pointer event with a non-finite position (pointer " +
                   std::to_string(event.pointerId) + ")");
        return true;
    }
    const bool mouse = event.pointerId == MousePointerId;
    // Set before the look-up matters, because a hovering mouse has no pointer and its moves would
    // otherwise be dropped.
    if (mouse && event.type != T::PointerCancel) mousePosition_ = event.position;
    Pointer* pointer = Find(event.pointerId);
    switch (event.type) {
        case T::PointerDown:
            // The ended press must stay visible this frame, so a new press with its id waits until
            // BeginFrame has erased it.
            if (pointer && pointer->ended()) return false;
            // A second down without an up counts as a move; the press position and a Began phase
            // are kept.
            if (pointer) {
                pointer->delta += event.position - pointer->position;
                pointer->position = event.position;
                if (pointer->phase == PointerPhase::Stationary) pointer->phase = PointerPhase::Moved;
                return true;
            }
            pointers_.push_back(
                {event.pointerId, PointerPhase::Began, event.position, {}, event.position, mouse});
            return true;
        case T::PointerMove:
            if (!pointer || pointer->ended()) return true;
            // Moves within a frame add up: from x 100 to 110 and then 125 gives a delta of 25.
            // Began is not overwritten by Moved, so the start of the press stays visible.
            pointer->delta += event.position - pointer->position;
            pointer->position = event.position;
            if (pointer->phase == PointerPhase::Stationary) pointer->phase = PointerPhase::Moved;
            return true;
        case T::PointerUp:
        case T::PointerCancel:
            if (!pointer || pointer->ended()) return true;
            // Refusing the release keeps Began for this frame; by the next one the phase is
            // Stationary and the release goes through.
            if (pointer->phase == PointerPhase::Began) return false;
            if (event.type == T::PointerUp) {
                pointer->delta += event.position - pointer->position;
                pointer->position = event.position;
            }
            pointer->phase = event.type == T::PointerUp ? PointerPhase::Ended : PointerPhase::Cancelled;
            return true;
        default:
            return true;
    }
}

bool Input::ApplyKey(const InputEvent& event) {
    if (event.key == KeyCode::None || event.key >= KeyCode::Count) return true;
    if (event.type == InputEvent::Type::KeyDown) {
        // Down after up in the same frame waits, so up_ and down_ are never both set for a key.
        if (Slot(up_, event.key)) return false;
        // Auto-repeat sends further downs while the key is held; only the first one sets down_.
        if (!Slot(held_, event.key)) Slot(down_, event.key) = true;
        Slot(held_, event.key) = true;
        return true;
    }
    // Drops an up for a key that is not held, such as the real release after a focus loss has
    // already let go of it.
    if (!Slot(held_, event.key)) return true;
    if (Slot(down_, event.key)) return false;
    Slot(held_, event.key) = false;
    Slot(up_, event.key) = true;
    return true;
}

// Returns a separate list, so the caller can apply the events while they change held_ and
// pointers_. Cancels for pointers that have already ended are included and ApplyPointer ignores
// them.
std::vector<InputEvent> Input::FocusReleases() const {
    std::vector<InputEvent> out;
    for (std::size_t i = 1; i < held_.size(); ++i)
        if (held_[i]) out.push_back(InputEvent::KeyUp(static_cast<KeyCode>(i)));
    for (const Pointer& p : pointers_) out.push_back(InputEvent::PointerCancel(p.id));
    return out;
}

}  // namespace engine
