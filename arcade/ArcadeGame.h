#pragma once

#include <memory>

#include "arcade/ArcadeTuning.h"
#include "framework/settings/GameCoreSettings.h"

namespace engine {
class Engine;
class ProjectContext;
class Scene;
}  // namespace engine

namespace arcade {

// The arcade composed on an engine through the framework's four contexts: the pre-project template with
// its installer, the project context over it (with the haptic service), and the scene "Arcade". Its
// framework settings are the asset "Arcade/GameCoreSettings", its tuning "Arcade/Tuning".
class ArcadeGame {
public:
    explicit ArcadeGame(engine::Engine& engine);
    ~ArcadeGame();
    ArcadeGame(const ArcadeGame&) = delete;
    ArcadeGame& operator=(const ArcadeGame&) = delete;

    // Loads the scene; its runner starts the saved level.
    void Start();

    engine::ProjectContext& project() { return *project_; }
    const OrvexCore::Game::Settings::GameCoreSettings& settings() const { return settings_; }
    const ArcadeTuning& tuning() const { return tuning_; }

private:
    void BuildScene(engine::Scene& scene);

    engine::Engine* engine_;
    OrvexCore::Game::Settings::GameCoreSettings settings_;
    ArcadeTuning tuning_;
    std::unique_ptr<engine::ProjectContext> project_;
};

}  // namespace arcade
