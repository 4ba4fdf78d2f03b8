/*
 * Ties the menu's visibility to the game's state machine: the Switch signal leads to Show or Hide,
 * each of which builds a delayed fade and reports its start and end through the window signals.
 * The window is deactivated after hiding and not destroyed, so the same instance serves the next
 * round. The restart button acts on whatever level the level manager holds at the time of the
 * click.
 */
#include "framework/ui/GameplayMenuWindow.h"

#include "engine/di/Container.h"
#include "engine/events/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "framework/controllers/StateMachineSignals.h"
#include "framework/levels/LevelManager.h"

namespace OrvexCore::Game::Views::UI {

namespace {
constexpr float kMenuFadeSeconds = 0.5f;
}

void GameplayMenuWindow::InjectMembers(engine::Injector& injector) {
    UIWindow::InjectMembers(injector);
    // Both are optional bindings and may stay null, which is why Restart checks them before use.
    injector.TryGet(buttonUiClickSfxPlayer);
    injector.TryGet(levelManager);
}

void GameplayMenuWindow::ReadTemplate(const UITemplateParts& parts) {
    UIWindow::ReadTemplate(parts);
    _group = gameObject().GetComponent<engine::CanvasGroup>();
    _btnRestart = parts.Find<engine::Button>("Restart");
}

void GameplayMenuWindow::Init() {
    if (_group) _group->SetAlpha(_activeAtStart ? 1.0f : 0.0f);
    if (_btnRestart) _btnRestart->onClick.Add([this] { Restart(); });
    // Only two state ids matter; any other state, or a null one, leaves the menu as it is.
    hub->Get<Misc::OCSgnl::StateMachineSignals::Switch>().On([this](States::State* state) {
        if (!state) return;
        const std::string id = state->id();
        if (id == "Play") Show();
        if (id == "End") Hide();
    });
}

void GameplayMenuWindow::Start() {
    engine::Log::Info("GameplayMenuWindow Start");
}

void GameplayMenuWindow::Show(float delay) {
    engine::Log::Info("GameplayMenuWindow Show");
    // There is no early return for a menu already shown: a repeated Show starts a new sequence and
    // dispatches the start signal again. The fade goes to a fixed target of 1, so starting over
    // ends in the same look.
    KillTweens();
    shown_ = true;
    showStartSignal().Dispatch(this);
    engine::Sequence sequence = NewSequence(false);
    sequence.AppendInterval(delay);
    // With a delay of 1 s the object is activated at 1 s and the fade is done at 1.5 s, when the
    // complete signal goes out.
    sequence.AppendCallback([this] { gameObject().SetActive(true); });
    if (_group) sequence.Append(engine().tweens().Fade(*_group, 1.0f, kMenuFadeSeconds));
    sequence.OnComplete([this] { showCompleteSignal().Dispatch(this); });
}

void GameplayMenuWindow::Hide(float delay) {
    engine::Log::Info("GameplayMenuWindow Hide");
    KillTweens();
    shown_ = false;
    hideStartSignal().Dispatch(this);
    engine::Sequence sequence = NewSequence(false);
    sequence.AppendInterval(delay);
    if (_group) sequence.Append(engine().tweens().Fade(*_group, 0.0f, kMenuFadeSeconds));
    sequence.OnComplete([this] {
        // Deactivated only after the fade, since an inactive object would vanish at once;
        // listeners of the signal below already find it inactive.
        gameObject().SetActive(false);
        hideCompleteSignal().Dispatch(this);
    });
}

void GameplayMenuWindow::Restart() {
    // The click sounds even if there turns out to be no level to restart.
    if (buttonUiClickSfxPlayer) buttonUiClickSfxPlayer->Play();
    if (!levelManager || !levelManager->level) {
        engine::Log::Error("GameplayMenuWindow: no running level to restart.");
        return;
    }
    levelManager->level->Restart();
}

}  // namespace OrvexCore::Game::Views::UI
