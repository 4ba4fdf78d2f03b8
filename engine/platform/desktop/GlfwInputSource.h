#pragma once

#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/InputSource.h"
#include "engine/input/KeyCode.h"

namespace engine {

// The events of a GLFW window since the engine last asked, in the engine's terms: the left mouse button
// as a touch pointer, keys by their KeyCode, resizes and focus loss.
class GlfwInputSource : public InputSource {
public:
    void Collect(std::vector<InputEvent>& out) override;
    void Push(InputEvent event) { pending_.push_back(std::move(event)); }

    // The engine's key for a GLFW key code; KeyCode::None for keys it does not know.
    static KeyCode TranslateKey(int glfwKey);

private:
    std::vector<InputEvent> pending_;
};

}  // namespace engine
