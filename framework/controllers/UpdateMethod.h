#pragma once

namespace OrvexCore::Game::Behaviours {

// The engine phase in which a tiny behaviour updates itself.
enum class UpdateMethod {
    None = 0,
    EveryFrame = 1,
    // After all per-frame updates of the frame.
    AfterFrame = 2,
    EveryPhysicsStep = 3,
};

}  // namespace OrvexCore::Game::Behaviours
