#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace hotel {

struct HotelTunables;

// The hotel's built world: light and sky, the ground floor with its walls, the reception desk and the
// main camera. Every solid part collides with the worker and blocks the guests' walkable ground.
class HotelLayout {
public:
    static void BuildEnvironment(engine::Engine& engine, const HotelTunables& tunables);
    static void BuildGroundFloor(engine::Engine& engine, const HotelTunables& tunables);
    static engine::GameObject* BuildMainCamera(engine::Engine& engine, const HotelTunables& tunables);

    // A solid box: drawn, colliding and blocking the walkable ground.
    static engine::GameObject* Block(engine::Engine& engine, const std::string& name, engine::Vector3 center,
                                     engine::Vector3 size, engine::Color color);
};

}  // namespace hotel
