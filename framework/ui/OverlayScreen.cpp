/*
 * Fades a cover in and out through its canvas group, with signals at the start and end of each
 * fade. Init leaves the object transparent and inactive, Show activates it, and Hide ends by
 * destroying it.
 */
#include "framework/ui/OverlayScreen.h"

#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"

namespace OrvexCore::Game::Views::UI {

engine::CanvasGroup* OverlayScreen::group() {
    if (!group_) group_ = GetComponent<engine::CanvasGroup>();
    return group_.get();
}

void OverlayScreen::Init() {
    if (group()) group()->SetAlpha(0.0f);
    gameObject().SetActive(false);
}

void OverlayScreen::Show(float delay) {
    showStartSignal().Dispatch(this);
    gameObject().SetActive(true);
    engine::Sequence sequence = NewSequence(true);
    sequence.AppendInterval(delay);
    if (group()) sequence.Append(engine().tweens().Fade(*group(), 1.0f, 0.25f));
    // Without a canvas group the sequence still waits out the delay, then reports completion.
    sequence.OnComplete([this] { showCompleteSignal().Dispatch(this); });
}

void OverlayScreen::Hide(float delay) {
    hideStartSignal().Dispatch(this);
    engine::Sequence sequence = NewSequence(true);
    sequence.AppendInterval(delay);
    if (group()) sequence.Append(engine().tweens().Fade(*group(), 0.0f, 0.15f));
    sequence.OnComplete([this] {
        gameObject().SetActive(false);
        // Listeners are told before Destroy is called.
        hideCompleteSignal().Dispatch(this);
        Destroy(0.0f);
    });
}

}  // namespace OrvexCore::Game::Views::UI
