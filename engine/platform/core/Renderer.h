#pragma once

namespace engine {

class Engine;

// Draws a frame of an engine's scenes; the headless build runs without one.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void Render(Engine& engine) = 0;
};

}  // namespace engine
