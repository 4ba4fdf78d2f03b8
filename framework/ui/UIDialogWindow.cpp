/*
 * Animates a dialog window in and out over its background and handles its close button. Init puts
 * the parts in their hidden state and must run before Show, which fades the overlay and pops the
 * dialog in. Hide reverses this and destroys the window at the end. Start signals fire at the
 * call, before any delay, and complete signals when the sequence ends.
 */
#include "framework/ui/UIDialogWindow.h"

#include "engine/di/Container.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"

namespace OrvexCore::Game::Views::UI {

void UIDialogWindow::InjectMembers(engine::Injector& injector) {
    UIWindow::InjectMembers(injector);
    injector.TryGet(buttonUiClickSfxPlayer);
}

void UIDialogWindow::ReadTemplate(const UITemplateParts& parts) {
    UIWindow::ReadTemplate(parts);
    _hideOnCloseClick = parts.Field("_hideOnCloseClick", _hideOnCloseClick);
    _ignoreTimeScale = parts.Field("_ignoreTimeScale", _ignoreTimeScale);
    _overlay = parts.Find<engine::Image>("Overlay");
    _dialog = parts.Find<engine::CanvasGroup>("Dialog");
    _btnClose = parts.Find<engine::Button>("Dialog/Close");
    _txtCaption = parts.Find<engine::Text>("Dialog/Caption");
}

void UIDialogWindow::Init() {
    if (_overlay) {
        // Keeps the alpha set in the template before clearing it, as Show fades back to it: an
        // overlay made at 0.6 returns to 0.6.
        _overlayAlpha = _overlay->alpha();
        _overlay->SetAlpha(0.0f);
    }
    if (_dialog) _dialog->transform().SetLocalScale(engine::Vector3::zero());
    if (_btnClose) {
        _btnClose->onClick.Add([this] {
            onCloseClick.Dispatch();
            PlayClick();
        });
        // The flag is read once here, so changing it after Init has no effect.
        if (_hideOnCloseClick) onCloseClick.On([this] { Hide(); });
    }
}

void UIDialogWindow::Show(float delay) {
    showStartSignal().Dispatch(this);
    engine::TweenManager& tweens = engine().tweens();
    engine::Sequence sequence = NewSequence(_ignoreTimeScale);
    sequence.AppendInterval(delay);
    // Activation waits for the delay, so a delayed window stays inactive if it was inactive
    // before.
    sequence.AppendCallback([this] { gameObject().SetActive(true); });
    if (_overlay) sequence.Append(tweens.Fade(*_overlay, _overlayAlpha, 0.4f));
    if (_dialog) {
        engine::Tween pop = tweens.Scale(_dialog->transform(), 1.0f, 0.5f).SetEase(engine::Ease::OutBack);
        // Joined to the overlay's fade, the pop runs alongside it and both take 0.5 s together;
        // without an overlay it needs a step of its own.
        if (_overlay)
            sequence.Join(pop);
        else
            sequence.Append(pop);
    }
    // Steps appended by a derived window play after the pop and still before the show complete
    // signal.
    ShowContent(sequence);
    sequence.OnComplete([this] { showCompleteSignal().Dispatch(this); });
}

void UIDialogWindow::Hide(float delay) {
    hideStartSignal().Dispatch(this);
    engine::TweenManager& tweens = engine().tweens();
    engine::Sequence sequence = NewSequence(false);
    sequence.AppendInterval(delay);
    if (_overlay) sequence.Append(tweens.Fade(*_overlay, 0.0f, 0.2f));
    if (_dialog) {
        engine::Tween shrink = tweens.Scale(_dialog->transform(), 0.0f, 0.35f).SetEase(engine::Ease::InBack);
        if (_overlay)
            sequence.Join(shrink);
        else
            sequence.Append(shrink);
        sequence.Join(tweens.Fade(*_dialog, 0.0f, 0.25f).SetEase(engine::Ease::InQuad));
    }
    sequence.OnComplete([this] {
        // Listeners are told first, while the window they receive still exists.
        hideCompleteSignal().Dispatch(this);
        Destroy(0.0f);
    });
}

}  // namespace OrvexCore::Game::Views::UI
