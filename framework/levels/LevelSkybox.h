#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"

namespace OrvexCore::Game::Levels {

// The sky of a level: made the scene's skybox when the level starts.
class LevelSkybox : public engine::Behaviour {
public:
    std::shared_ptr<engine::Material> _skybox;

protected:
    void Start() override;
};

}  // namespace OrvexCore::Game::Levels
