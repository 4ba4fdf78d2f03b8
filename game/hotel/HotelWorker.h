#pragma once

namespace engine {
class Engine;
class Transform;
}  // namespace engine

namespace hotel {

struct HotelTunables;
class Player;

// The worker as the hotel scene holds it: the figure, its controller and trigger box, the carry stack on
// its hands, the movement under the floating joystick (on `hud`), the animator and the two movement cameras.
class HotelWorker {
public:
    static Player* Build(engine::Engine& engine, const HotelTunables& tunables, engine::Transform& hud);
};

}  // namespace hotel
