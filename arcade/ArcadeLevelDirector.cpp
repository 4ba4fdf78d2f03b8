/*
 * Carries one level from its asset to its end. Construct reads and builds the maze, connects ball,
 * camera and round events, and leaves the clock to Begin, which may have to wait for the
 * transition overlay. The round's Won and Lost events then drive the level's state and, through
 * EndAfter, the move to the next attempt. Dispose takes back what was registered with the joystick
 * and the camera distance controller.
 */
#include "arcade/ArcadeLevelDirector.h"

#include <algorithm>

#include "arcade/Ball.h"
#include "arcade/MazeRound.h"
#include "engine/assets/AssetStore.h"
#include "engine/di/Container.h"
#include "engine/events/Log.h"
#include "engine/render/VirtualCamera.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"
#include "framework/cameras/MainVCamDistanceController.h"
#include "framework/cameras/VCamMainShakeController.h"
#include "framework/cameras/VirtualCameraController.h"
#include "framework/haptics/IHapticService.h"
#include "framework/input/JoystickPresenter.h"
#include "framework/levels/Level.h"
#include "framework/levels/LevelManager.h"
#include "framework/ui/LevelEndWindowController.h"
#include "framework/ui/TransitionOverlay.h"
#include "framework/ui/TransitionOverlayManager.h"

namespace arcade {

namespace Views = OrvexCore::Game::Views;

ArcadeLevelDirector::~ArcadeLevelDirector() {
    Dispose();
}

void ArcadeLevelDirector::Inject(engine::Injector& injector) {
    injector.Get(level);
    injector.Get(levelManager);
    injector.Get(assets);
    injector.Get(tuning);
    // From here on the services are optional: those not bound stay null, and each use below checks
    // for that.
    injector.TryGet(joystick);
    injector.TryGet(cameras);
    injector.TryGet(overlays);
    injector.TryGet(haptics);
    injector.TryGet(shake);
    injector.TryGet(distance);
    endWindows_ = injector.container().HasBinding<Views::UI::LevelEndWindowController>();
}

void ArcadeLevelDirector::Construct() {
    if (!level || !levelManager || !assets || !tuning) return;
    const OrvexCore::Game::Levels::LevelRef& reference = levelManager->currentLevelRef();
    const std::string key = reference ? reference->runtimeKey() : std::string();
    const nlohmann::json* asset = key.empty() ? nullptr : assets->LoadNow(key);
    std::string error = asset ? "" : "it could not be read";
    if (asset) maze_ = MazeLevel::Read(*asset, error);
    // Without a maze `built_` stays empty, so no ball is registered and no clock starts.
    if (!maze_) {
        engine::Log::Error("Arcade level '" + key + "' has no playable maze (" + error + ").");
        return;
    }
    built_ = MazeBuilder::Build(level->transform(), *maze_, *tuning);
    if (joystick && built_.ball) joystick->agents.push_back(built_.ball);
    if (cameras && built_.ball)
        cameras->SetFollow(&built_.ball->transform(),
                           {OrvexCore::Game::Cameras::VirtualCameraController::kMainId});
    if (distance) {
        const float side = static_cast<float>(std::max(maze_->width(), maze_->depth()));
        // The longer side counts in cells, not world units. With the default tuning, 7 cells give
        // 8.4, so the base 9 holds, while 10 cells give 12. The result is stored because Dispose
        // must withdraw the same value.
        requestedDistance_ = std::max(tuning->cameraDistance, tuning->cameraDistancePerCell * side);
        distance->RequestDistance(requestedDistance_);
    }
    built_.round->CoinCollected.Add([this](int) {
        if (haptics) haptics->LightImpact();
    });
    built_.round->Won.Add([this] {
        if (haptics) haptics->Success();
        level->Win();
        EndAfter(true);
    });
    built_.round->Lost.Add([this] {
        if (haptics) haptics->Failure();
        if (shake) shake->Shake(tuning->failShake, tuning->failShakeSeconds);
        level->Fail();
        EndAfter(false);
    });
    // The clock starts once the transition overlay has uncovered the maze.
    Views::UI::TransitionOverlay* overlay = overlays ? overlays->overlay() : nullptr;
    if (overlay && overlay->active()) {
        // The overlay may finish after this director is gone. The weak pointer expires together
        // with `alive_`, so the callback can tell before it touches `this`.
        std::weak_ptr<int> alive = alive_;
        overlay->hideComplete().Once([this, alive] {
            if (!alive.expired()) Begin();
        });
    } else {
        Begin();
    }
}

void ArcadeLevelDirector::Begin() {
    // A null round means that nothing was built, and a running one must not have its clock reset.
    if (!built_.round || built_.round->running()) return;
    built_.round->Begin(maze_->seconds);
    level->Play();
}

void ArcadeLevelDirector::EndAfter(bool won) {
    if (endWindows_) return;
    // The delayed call captures a handle and not `this`, so it depends on neither the director nor
    // the level still existing when the delay is over.
    engine::Handle<OrvexCore::Game::Levels::Level> ended(level);
    level->engine()
        .tweens()
        .DelayedCall(tuning->levelEndSeconds,
                     [ended, won] {
                         if (!ended) return;
                         if (won) {
                             ended->Next();
                         } else {
                             ended->Restart();
                         }
                     })
        .SetLink(level->gameObject());
}

void ArcadeLevelDirector::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    // The joystick's list holds a plain pointer to the ball, which must not stay there after the
    // level.
    if (joystick && built_.ball) std::erase(joystick->agents, built_.ball);
    // Zero marks that no distance was requested, as when Construct returned early.
    if (distance && requestedDistance_ > 0.0f) distance->RemoveRequestedDistance(requestedDistance_);
}

}  // namespace arcade
