#pragma once

namespace engine {

class Engine;

// Runs the tweens of one engine.
class TweenManager {
public:
    explicit TweenManager(Engine& engine) : engine_(&engine) {}
    void Update(float, float) {}

private:
    Engine* engine_;
};

}  // namespace engine
