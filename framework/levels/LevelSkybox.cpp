/*
 * Passes the level's sky material to the scene's RenderSettings on start, and does nothing when
 * either is absent.
 */
#include "framework/levels/LevelSkybox.h"

#include "engine/render/RenderSettings.h"
#include "engine/runtime/Engine.h"

namespace OrvexCore::Game::Levels {

void LevelSkybox::Start() {
    if (!_skybox) return;
    if (auto* settings = engine().FindObjectOfType<engine::RenderSettings>()) settings->SetSkybox(_skybox);
}

}  // namespace OrvexCore::Game::Levels
