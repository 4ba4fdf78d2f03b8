#pragma once

namespace engine {
class Engine;
class Transform;
}  // namespace engine

namespace hotel {

class HotelGame;
class Tutorial;
class UpgradeShopPopup;
struct ShopTunables;

// The hotel's upgrade shop and settings: the HUD buttons, the shop popup with its row templates and
// entries, the settings panel behind the gear button and its confirm panel.
class HotelShop {
public:
    struct Parts {
        UpgradeShopPopup* popup = nullptr;
        engine::Transform* shopButton = nullptr;
    };
    // Call after the money (balance and shop) exists; `hud` is the screen canvas. The first form reads
    // assets/Hotel/Shop.json.
    static Parts Build(HotelGame& game, engine::Transform& hud);
    static Parts Build(HotelGame& game, engine::Transform& hud, const ShopTunables& tunables);
};

}  // namespace hotel
