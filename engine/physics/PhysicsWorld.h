#pragma once

namespace engine {

class Engine;

// Colliders, bodies and trigger/collision callbacks of one engine.
class PhysicsWorld {
public:
    explicit PhysicsWorld(Engine& engine) : engine_(&engine) {}
    void Step(float) {}

private:
    Engine* engine_;
};

}  // namespace engine
