#pragma once

#include <memory>

#include "game/economy/UpgradeCatalog.h"
#include "game/hotel/HotelTunables.h"
#include "game/hotel/ServiceTunables.h"

namespace engine {
class Engine;
class ProjectContext;
}  // namespace engine

namespace hotel {

// The game's composition root: the application-wide context (with the haptic service), the designer data
// read once at start, and the build list — the start-up scene first, the hotel scene right after it.
class HotelGame {
public:
    explicit HotelGame(engine::Engine& engine);
    ~HotelGame();
    HotelGame(const HotelGame&) = delete;
    HotelGame& operator=(const HotelGame&) = delete;

    // Opens the start-up scene.
    bool Start();

    engine::Engine& engine() { return *engine_; }
    engine::ProjectContext& project() { return *project_; }
    UpgradeCatalog& upgrades() { return upgrades_; }
    const HotelTunables& tunables() const { return tunables_; }
    const ServiceTunables& service() const { return service_; }

    static constexpr int StartupSceneIndex = 0;
    static constexpr int HotelSceneIndex = 1;

private:
    engine::Engine* engine_;
    std::unique_ptr<engine::ProjectContext> project_;
    UpgradeCatalog upgrades_;
    HotelTunables tunables_;
    ServiceTunables service_;
};

}  // namespace hotel
