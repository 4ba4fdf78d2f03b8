/*
 * Fades an information window in and out with tween sequences and destroys it after hiding. Two
 * flags carry its state: shown_ flips as soon as a show or hide is requested, while fullyVisible_
 * is true only from the end of the fade-in to the next hide. Show and Hide ignore a request for
 * the state already asked for, so their signals are not repeated.
 */
#include "framework/ui/GameInfoWindow.h"

#include "engine/runtime/Engine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "framework/saves/AppVersion.h"

namespace OrvexCore::Game::Views::UI {

namespace {
constexpr float kInfoFadeSeconds = 0.5f;
}

void GameInfoWindow::InjectMembers(engine::Injector& injector) {
    UIWindow::InjectMembers(injector);
    privacyButtons.Inject(injector);
}

void GameInfoWindow::ReadTemplate(const UITemplateParts& parts) {
    UIWindow::ReadTemplate(parts);
    _group = gameObject().GetComponent<engine::CanvasGroup>();
    _overlay = parts.Find<engine::Button>("Overlay");
    _txtVersion = parts.Find<engine::Text>("Content/Version");
    privacyButtons.ReadTemplate(parts, "Content");
}

void GameInfoWindow::Init() {
    if (_group) _group->SetAlpha(_activeAtStart ? 1.0f : 0.0f);
    fullyVisible_ = _activeAtStart;
    if (_txtVersion) _txtVersion->SetText("Version " + Misc::AppVersion::version());
    if (_overlay)
        _overlay->onClick.Add([this] {
            // Taps during the fade-in are ignored, so the tap that opened the window cannot also
            // close it.
            if (fullyVisible_) Hide();
        });
    privacyButtons.Init(nullptr);
}

void GameInfoWindow::Show(float delay) {
    if (shown_) return;
    shown_ = true;
    // Runs before the new sequence is built, so that a fade still under way does not work against
    // it and the new one is not hit.
    KillTweens();
    showStartSignal().Dispatch(this);
    engine::Sequence sequence = NewSequence(false);
    sequence.AppendInterval(delay);
    // Activation waits for the delay; until then the object keeps the active state it had.
    sequence.AppendCallback([this] { gameObject().SetActive(true); });
    if (_group) sequence.Append(engine().tweens().Fade(*_group, 1.0f, kInfoFadeSeconds));
    sequence.OnComplete([this] {
        fullyVisible_ = true;
        showCompleteSignal().Dispatch(this);
    });
}

void GameInfoWindow::Hide(float delay) {
    if (!shown_) return;
    shown_ = false;
    // Cleared at the start of the fade-out, which makes further overlay taps do nothing.
    fullyVisible_ = false;
    KillTweens();
    hideStartSignal().Dispatch(this);
    engine::Sequence sequence = NewSequence(false);
    sequence.AppendInterval(delay);
    if (_group) sequence.Append(engine().tweens().Fade(*_group, 0.0f, kInfoFadeSeconds));
    sequence.OnComplete([this] {
        hideCompleteSignal().Dispatch(this);
        // Comes after the dispatch, so listeners receive the window before its destruction is
        // requested.
        Destroy(0.0f);
    });
}

}  // namespace OrvexCore::Game::Views::UI
