#pragma once

#include <memory>
#include <optional>

#include "arcade/MazeBuilder.h"
#include "engine/di/Roles.h"
#include "engine/scene/Handle.h"
#include "framework/controllers/CoreController.h"

namespace engine {
class AssetStore;
}

namespace OrvexCore::Game::Levels {
class Level;
class LevelManager;
}  // namespace OrvexCore::Game::Levels

namespace OrvexCore::Game::Controls {
class JoystickPresenter;
}

namespace OrvexCore::Game::Cameras {
class MainVCamDistanceController;
class VCamMainShakeController;
class VirtualCameraController;
}  // namespace OrvexCore::Game::Cameras

namespace OrvexCore::Game::API {
class IHapticService;
}

namespace OrvexCore::Game::Views::UI {
class TransitionOverlayManager;
}

namespace arcade {

struct ArcadeTuning;

// Runs one level of the arcade: lays out the running level's maze, hands the ball to the joystick and
// the main camera, starts the clock, and ends the level as the round ends (the next level after a win,
// the same one again after a loss), through the level-end windows when they are bound.
class ArcadeLevelDirector : public OrvexCore::Game::Controllers::CoreController, public engine::IDisposable {
public:
    ~ArcadeLevelDirector() override;

    void Inject(engine::Injector& injector) override;
    void Construct() override;
    void Dispose() override;

    const MazeBuilder::Built& built() const { return built_; }
    const MazeLevel* maze() const { return maze_ ? &*maze_ : nullptr; }

    // Injected.
    OrvexCore::Game::Levels::Level* level = nullptr;
    OrvexCore::Game::Levels::LevelManager* levelManager = nullptr;
    engine::AssetStore* assets = nullptr;
    const ArcadeTuning* tuning = nullptr;
    OrvexCore::Game::Controls::JoystickPresenter* joystick = nullptr;
    OrvexCore::Game::Cameras::VirtualCameraController* cameras = nullptr;
    OrvexCore::Game::Views::UI::TransitionOverlayManager* overlays = nullptr;
    OrvexCore::Game::API::IHapticService* haptics = nullptr;
    OrvexCore::Game::Cameras::VCamMainShakeController* shake = nullptr;
    OrvexCore::Game::Cameras::MainVCamDistanceController* distance = nullptr;

private:
    void Begin();
    void EndAfter(bool won);

    std::optional<MazeLevel> maze_;
    MazeBuilder::Built built_;
    bool disposed_ = false;
    float requestedDistance_ = 0.0f;
    // With the framework's level-end windows bound, they take the player on; else the level does.
    bool endWindows_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace arcade
