/*
 * Chains two timed waits around an ad. TryRun pauses the game, looks up the cover screen in the
 * level's scene container and starts the first wait; when that ends, the runner is asked for the
 * ad, and the result's onClose starts the second wait, which hides the cover and resumes. An ad
 * that does not start and a wait that is killed early also lead to Resume. The callbacks may run
 * after the command is gone, so they test the _alive token before using it.
 */
#include "framework/ads/RunInterstitialWithOverlayScreenCommand.h"

#include "engine/di/Container.h"
#include "engine/events/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"
#include "framework/ads/IAdsInterstitialRunner.h"
#include "framework/controllers/PauseController.h"
#include "framework/levels/LevelManager.h"
#include "framework/ui/OverlayScreenController.h"
#include "framework/ui/UITemplates.h"

namespace OrvexCore::Game::Ads {

void RunInterstitialWithOverlayScreenCommand::Inject(engine::Injector& injector) {
    CoreController::Inject(injector);
    injector.TryGet(levelManager);
    injector.TryGet(interstitialRunner);
    injector.TryGet(pauseController);
    _engine = injector.container().engine();
}

void RunInterstitialWithOverlayScreenCommand::Resume() {
    if (pauseController) pauseController->Resume(this);
}

void RunInterstitialWithOverlayScreenCommand::TryRun(const std::string& placementName,
                                                     const std::function<void()>& onAdRunningStarted,
                                                     const OnAdRun& onAdRun) {
    // Leaves before the pause: without a loaded ad, or an engine for the timers, neither callback
    // is called and the game simply goes on.
    if (!interstitialRunner || !interstitialRunner->IsLoaded() || !_engine) return;
    if (pauseController) pauseController->Pause(this);
    if (onAdRunningStarted) onAdRunningStarted();
    const auto& overlays =
        overlaySettings ? *overlaySettings : Settings::GameCoreSettings::def().overlayScreens;

    // Each lookup depends on the ones before it, so a missing scene, controller, screen name or
    // template ends in a null screen, not in a stop.
    engine::Container* scene = levelManager ? levelManager->sceneContext : nullptr;
    auto* controller = scene ? scene->TryResolve<Views::UI::OverlayScreenController>() : nullptr;
    auto* templates = scene ? scene->TryResolve<Views::UI::UITemplates>() : nullptr;
    const engine::Template* prefab = templates && !overlays.interstitialOverlayScreen.empty()
                                         ? templates->Get("UI/" + overlays.interstitialOverlayScreen)
                                         : nullptr;
    Views::UI::InterstitialOverlayScreen* screen =
        controller && prefab ? controller->Request<Views::UI::InterstitialOverlayScreen>(*prefab) : nullptr;
    // The waits keep this handle instead of the raw pointer, because the screen may be destroyed
    // before they end.
    engine::Handle<Views::UI::InterstitialOverlayScreen> cover(screen);
    if (screen) {
        screen->ShowContent(true);
        screen->Show();
    } else {
        engine::Log::Warning("The interstitial overlay screen could not be shown; the ad runs without it.");
    }
    engine::GameObject* levelObject =
        levelManager && levelManager->level ? &levelManager->level->gameObject() : nullptr;
    const float restore = overlays.interstitialOverlayScreenRestoreDuration;
    // A weak token does not prolong the command's life; once it has expired, the captured this
    // must not be used.
    std::weak_ptr<int> alive = _alive;
    // A level that goes while the cover waits takes the waits with it; the pause must not stay behind.
    auto resumeIfKilled = [this, alive](std::shared_ptr<bool> fired) {
        // A kill can also follow a wait that ran to its end. Then fired is true and nothing is
        // resumed here, or the game would start again under the ad.
        return [this, alive, fired] {
            if (!*fired && !alive.expired()) Resume();
        };
    };
    auto firstFired = std::make_shared<bool>(false);
    engine::Tween delayed = _engine->tweens().DelayedCall(
        1.5f, [this, alive, cover, placementName, onAdRun, restore, levelObject, firstFired, resumeIfKilled] {
            *firstFired = true;
            if (alive.expired()) return;
            auto result = interstitialRunner->TryRun(placementName);
            if (!result) {
                // Nothing will close: the cover goes and the game goes on at once.
                if (cover) cover->Hide();
                Resume();
                if (onAdRun) onAdRun(result);
                return;
            }
            // Taken once, so that a repeated close cannot start a second wait and a second Resume.
            result->onClose.Once([this, alive, cover, restore, levelObject, resumeIfKilled] {
                if (alive.expired()) return;
                if (cover) cover->ShowContent(false);
                auto hideFired = std::make_shared<bool>(false);
                engine::Tween hide = _engine->tweens().DelayedCall(restore, [this, alive, cover, hideFired] {
                    *hideFired = true;
                    if (alive.expired()) return;
                    if (cover) cover->Hide();
                    Resume();
                });
                // This wait needs a flag of its own: firstFired is already true by now and would
                // hide an early kill.
                hide.SetUpdate(true).OnKill(resumeIfKilled(hideFired));
                if (levelObject) hide.SetLink(*levelObject);
            });
            if (onAdRun) onAdRun(result);
        });
    delayed.SetUpdate(true).OnKill(resumeIfKilled(firstFired));
    if (levelObject) delayed.SetLink(*levelObject);
}

}  // namespace OrvexCore::Game::Ads
