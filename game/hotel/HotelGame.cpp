/*
 * Loads the designer data, runs the project context with the haptic installer, then registers the
 * scene builders. Start loads the first of them.
 */
#include "game/hotel/HotelGame.h"

#include "engine/di/ProjectContext.h"
#include "engine/runtime/Engine.h"
#include "framework/haptics/HapticServiceProjectInstaller.h"
#include "game/hotel/HotelScene.h"
#include "game/hotel/StartupScene.h"

namespace hotel {

HotelGame::HotelGame(engine::Engine& engine) : engine_(&engine) {
    upgrades_.LoadFile(engine.AssetPath("Upgrades/Upgrades.json"));
    tunables_.LoadFile(engine.AssetPath("Hotel/Hotel.json"));
    service_.LoadFile(engine.AssetPath("Hotel/Service.json"));
    project_ = std::make_unique<engine::ProjectContext>(engine);
    project_->AddInstaller<OrvexCoreModules::OrvexCore::Module::Haptic::HapticServiceProjectInstaller>();
    project_->Run();
    auto& scenes = engine.sceneList();
    // Clearing first makes Startup index 0 and Hotel index 1, as the header's constants expect.
    // The builders capture this object, so it must outlive their use.
    scenes.Clear();
    scenes.Add("Startup", [this](engine::Scene&) { StartupScene::Build(*this); });
    scenes.Add("Hotel", [this](engine::Scene&) { HotelScene::Build(*this); });
}

HotelGame::~HotelGame() = default;

bool HotelGame::Start() {
    return engine_->LoadSceneNow(StartupSceneIndex);
}

}  // namespace hotel
