#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/input/InputSource.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace engine {

// An input source driven by code: tests and the autoplaying bot. Each call queues an event for the frame
// under the script's cursor; the cursor starts at the next frame and Wait moves it on, so a whole pointer
// path can be written ahead:  script.Press(0, a).Wait().Move(0, b).Wait().Release(0);
class ScriptedInput : public InputSource {
public:
    void Collect(std::vector<InputEvent>& out) override;

    ScriptedInput& Press(int pointerId, Vector2 at);
    ScriptedInput& Move(int pointerId, Vector2 to);
    // Moves in equal steps over `frames` frames from the cursor's frame on, leaving the cursor on the last.
    ScriptedInput& MoveOver(int pointerId, Vector2 to, int frames);
    // Lifts the pointer where it last was.
    ScriptedInput& Release(int pointerId);
    ScriptedInput& Cancel(int pointerId);

    ScriptedInput& HoldKey(KeyCode key);
    ScriptedInput& ReleaseKey(KeyCode key);
    ScriptedInput& SetAxis(std::string name, float value);
    ScriptedInput& ClearAxis(std::string name);
    ScriptedInput& SetScreenSize(Vector2 size);
    ScriptedInput& LoseFocus();
    ScriptedInput& Push(InputEvent event);

    // Moves the cursor `frames` frames on.
    ScriptedInput& Wait(int frames = 1);
    // Frames with events still queued.
    int pendingFrames() const { return static_cast<int>(frames_.size()); }

private:
    std::vector<InputEvent>& FrameAt(int offset);

    std::deque<std::vector<InputEvent>> frames_;
    int cursor_ = 0;
    std::map<int, Vector2> lastPositions_;
};

}  // namespace engine
