#pragma once

namespace engine {

class Engine;
class Input;

// Routes pointer input to the UI of one engine.
class UISystem {
public:
    explicit UISystem(Engine& engine) : engine_(&engine) {}
    void ProcessInput(Input&) {}

private:
    Engine* engine_;
};

}  // namespace engine
