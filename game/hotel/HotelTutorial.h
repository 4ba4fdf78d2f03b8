#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace hotel {

class Player;
class Tutorial;
struct TutorialTunables;

// The hotel's tutorial: the chain of steps the data lists, the arrow at the worker's feet, the arrow
// template that hovers over targets, and their installer. A step naming an unknown kind or a scene object
// that is not there is logged with its entry and left out of the chain.
class HotelTutorial {
public:
    // Call last, once every place, zone and button the steps name exists. The first form reads
    // assets/Hotel/Tutorial.json.
    static Tutorial* Build(engine::Engine& engine, engine::GameObject& installers, Player& player);
    static Tutorial* Build(engine::Engine& engine, engine::GameObject& installers, Player& player,
                           const TutorialTunables& tunables);
};

}  // namespace hotel
