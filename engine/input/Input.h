#pragma once

#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/InputSource.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Pointer.h"
#include "engine/math/Vector2.h"

namespace engine {

// The engine's input state for one frame, gathered from its sources at the start of the frame.
//
// Conventions used by the whole engine:
// - Screen positions are pixels with the origin at the bottom-left corner and y growing upwards.
// - Touches keep the id their back end gives them (0 and up); the mouse is one pointer with id
//   MousePointerId, present while its button is held, so a mouse acts as a touch.
// - A press and its release never land in the same frame: a release (or a key-up) that arrives in the
//   frame its press began is kept for the next frame, so every tap is seen as began, then ended.
// - The axes "Horizontal" (A/D, left/right arrows) and "Vertical" (S/W, down/up arrows) are raw: -1, 0
//   or 1 with no smoothing; opposite keys cancel out. An axis override from a source wins over the keys.
// - Like a tap, the app being hidden and shown again never land in the same frame: each change is seen
//   for at least one frame.
class Input {
public:
    static constexpr int MousePointerId = -1;

    Input() = default;

    // Gathers the events of every source and turns them into this frame's state.
    void BeginFrame();

    void AddSource(std::shared_ptr<InputSource> source);
    void RemoveSource(const InputSource& source);

    // --- pointers ---
    // Pointers pressed this frame, in the order they began; an ended one stays for the frame it ended.
    const std::vector<Pointer>& pointers() const { return pointers_; }
    int pointerCount() const { return static_cast<int>(pointers_.size()); }
    const Pointer* GetPointer(int index) const;
    const Pointer* FindPointer(int id) const;
    // The last known mouse position, pressed or hovering.
    Vector2 mousePosition() const { return mousePosition_; }
    bool mouseButtonHeld() const;
    bool mouseButtonDown() const;
    bool mouseButtonUp() const;

    // --- keys ---
    bool GetKey(KeyCode key) const { return Slot(held_, key); }
    bool GetKeyDown(KeyCode key) const { return Slot(down_, key); }
    bool GetKeyUp(KeyCode key) const { return Slot(up_, key); }
    bool anyKey() const;
    // True in the frame any key went down or any pointer was pressed.
    bool anyKeyDown() const;

    // --- axes ---
    // -1..1. An unknown name logs an error once and reads 0.
    float GetAxis(std::string_view name) const;

    // --- the app ---
    // True while the app is out of sight (the page hidden, the window minimised): the game pauses.
    bool appHidden() const { return appHidden_; }

    // --- screen ---
    Vector2 screenSize() const { return screenSize_; }
    float screenWidth() const { return screenSize_.x; }
    float screenHeight() const { return screenSize_.y; }

private:
    using KeySet = std::array<bool, static_cast<std::size_t>(KeyCode::Count)>;
    static bool Slot(const KeySet& set, KeyCode key);
    static bool& Slot(KeySet& set, KeyCode key);

    // Returns false when the event must wait for the next frame.
    bool Apply(const InputEvent& event);
    bool ApplyPointer(const InputEvent& event);
    bool ApplyKey(const InputEvent& event);
    // The key-ups and cancels that losing focus stands for.
    std::vector<InputEvent> FocusReleases() const;
    Pointer* Find(int id);
    float KeyAxis(KeyCode negative1, KeyCode negative2, KeyCode positive1, KeyCode positive2) const;

    std::vector<std::shared_ptr<InputSource>> sources_;
    std::vector<InputEvent> deferred_;
    std::vector<InputEvent> incoming_;
    std::vector<Pointer> pointers_;
    Vector2 mousePosition_;
    KeySet held_{};
    KeySet down_{};
    KeySet up_{};
    std::map<std::string, float, std::less<>> axisOverrides_;
    mutable std::set<std::string, std::less<>> reportedAxes_;
    Vector2 screenSize_{1080.0f, 1920.0f};
    bool appHidden_ = false;
    bool appChangedThisFrame_ = false;
};

}  // namespace engine
