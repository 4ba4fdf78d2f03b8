#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class Engine;
class GameObject;
class Template;
class Transform;
}  // namespace engine

namespace hotel {

class Balance;
struct HotelTunables;
class MoneyStack;
class Player;
class Shop;

// The physical money of the hotel: the bill and earned-label templates, the balance and the shop (with
// their installer), the balance label on the HUD and the money piles.
class HotelMoney {
public:
    struct Services {
        Balance* balance = nullptr;
        Shop* shop = nullptr;
    };

    static void RegisterTemplates(engine::Engine& engine, const HotelTunables& tunables);
    static Services Build(engine::Engine& engine, engine::GameObject& services,
                          engine::GameObject& installers, engine::Transform& hud, Player& player,
                          const HotelTunables& tunables);
    // A pile of bills on the floor at `position` that the worker collects by walking onto it.
    static MoneyStack* Pile(engine::Engine& engine, const HotelTunables& tunables, const char* name,
                            engine::Vector3 position);
    static const engine::Template* BillTemplate(engine::Engine& engine);
    static const engine::Template* PaidBillTemplate(engine::Engine& engine);
};

}  // namespace hotel
