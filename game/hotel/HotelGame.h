#pragma once

namespace engine {
class Engine;
}

namespace hotel {

// Puts the game's scenes in the engine's build list: the start-up scene first, the hotel scene after it.
class HotelGame {
public:
    static void RegisterScenes(engine::Engine& engine);
};

}  // namespace hotel
