#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace hotel {

struct AmbienceTunables;

// The hotel's day: the day-time changer with its installer, and the reactions that drive the sun, the
// camera's background, the sky, the night grade and the window lights the renderer draws.
class HotelAmbience {
public:
    // Call after the environment and the main camera exist. The first form reads assets/Hotel/Ambience.json.
    static void Build(engine::Engine& engine, engine::GameObject& installers);
    static void Build(engine::Engine& engine, engine::GameObject& installers,
                      const AmbienceTunables& tunables);
};

}  // namespace hotel
