/*
 * Builds a queue of event lists, one per frame, and hands over one list per Collect. The chained
 * calls write at cursor_, an offset from the front of frames_. lastPositions_ holds where a
 * pointer was last scripted to be, not where playback has got to, so MoveOver and Release can
 * continue from moves that are still queued.
 */
#include "engine/input/ScriptedInput.h"

#include <utility>

namespace engine {

void ScriptedInput::Collect(std::vector<InputEvent>& out) {
    if (!frames_.empty()) {
        for (InputEvent& e : frames_.front()) out.push_back(std::move(e));
        frames_.pop_front();
    }
    // Offsets count from the next frame to be collected, so the cursor steps back as the front is
    // dropped. It does so on an empty queue too, which lets a bare Wait run out.
    if (cursor_ > 0) --cursor_;
}

ScriptedInput& ScriptedInput::Press(int pointerId, Vector2 at) {
    lastPositions_[pointerId] = at;
    return Push(InputEvent::PointerDown(pointerId, at));
}

ScriptedInput& ScriptedInput::Move(int pointerId, Vector2 to) {
    lastPositions_[pointerId] = to;
    return Push(InputEvent::PointerMove(pointerId, to));
}

ScriptedInput& ScriptedInput::MoveOver(int pointerId, Vector2 to, int frames) {
    if (frames < 1) return Move(pointerId, to);
    Vector2 from = lastPositions_[pointerId];
    for (int i = 1; i <= frames; ++i) {
        // From x = 0 to 8 over 4 frames with the cursor at 0, offsets 0 to 3 get x = 2, 4, 6, 8
        // and the cursor ends at 3.
        FrameAt(cursor_ + i - 1)
            .push_back(InputEvent::PointerMove(pointerId, Vector2::Lerp(from, to, float(i) / frames)));
    }
    lastPositions_[pointerId] = to;
    cursor_ += frames - 1;
    return *this;
}

ScriptedInput& ScriptedInput::Release(int pointerId) {
    return Push(InputEvent::PointerUp(pointerId, lastPositions_[pointerId]));
}

ScriptedInput& ScriptedInput::Cancel(int pointerId) {
    return Push(InputEvent::PointerCancel(pointerId));
}

ScriptedInput& ScriptedInput::HoldKey(KeyCode key) {
    return Push(InputEvent::KeyDown(key));
}

ScriptedInput& ScriptedInput::ReleaseKey(KeyCode key) {
    return Push(InputEvent::KeyUp(key));
}

ScriptedInput& ScriptedInput::SetAxis(std::string name, float value) {
    return Push(InputEvent::AxisOverride(std::move(name), value));
}

ScriptedInput& ScriptedInput::ClearAxis(std::string name) {
    return Push(InputEvent::AxisRelease(std::move(name)));
}

ScriptedInput& ScriptedInput::SetScreenSize(Vector2 size) {
    return Push(InputEvent::ScreenResize(size));
}

ScriptedInput& ScriptedInput::LoseFocus() {
    return Push(InputEvent::FocusLost());
}

ScriptedInput& ScriptedInput::Push(InputEvent event) {
    FrameAt(cursor_).push_back(std::move(event));
    return *this;
}

ScriptedInput& ScriptedInput::Wait(int frames) {
    if (frames > 0) cursor_ += frames;
    return *this;
}

// Gaps become empty frames: offset 2 on an empty queue creates three, and the first two play
// without events.
std::vector<InputEvent>& ScriptedInput::FrameAt(int offset) {
    while (static_cast<int>(frames_.size()) <= offset) frames_.emplace_back();
    return frames_[static_cast<std::size_t>(offset)];
}

}  // namespace engine
