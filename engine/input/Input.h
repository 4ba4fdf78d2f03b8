#pragma once

namespace engine {

// The engine's input state for one frame.
class Input {
public:
    void BeginFrame() {}
};

}  // namespace engine
