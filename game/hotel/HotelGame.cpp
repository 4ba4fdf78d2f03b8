#include "game/hotel/HotelGame.h"

#include "engine/scene/Engine.h"

namespace hotel {

void HotelGame::RegisterScenes(engine::Engine& engine) {
    auto& scenes = engine.sceneList();
    scenes.Clear();
    scenes.Add("Startup", [&engine](engine::Scene&) { engine.LoadScene(1); });
    scenes.Add("Hotel", [&engine](engine::Scene&) { engine.CreateGameObject("Floor"); });
}

}  // namespace hotel
