#pragma once

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace hotel {

// The engine's demo scene: a floor, walls and boxes, a worker figure steered by the on-screen joystick or
// the arrow keys / WASD, a zone with a world-space ring and label, and a screen-space canvas with a
// button (carry on or off, with a particle burst), a radial ring, a slider (the night grade's weight),
// item icons and text. Space switches between the follow camera and an overview, blending.
class DemoScene {
public:
    static constexpr const char* kName = "Demo";
    // The names of the objects tests look for.
    static constexpr const char* kButton = "CarryButton";
    static constexpr const char* kWorker = "Worker";

    // Adds the scene to the engine's build list and returns its build index.
    static int Register(engine::Engine& engine);
    // Makes the scene's objects (what the registered builder runs).
    static void Build(engine::Scene& scene);
};

}  // namespace hotel
