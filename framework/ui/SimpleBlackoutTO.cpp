/*
 * Covers the screen by fading a canvas group, with a delay before each fade. Initialize covers it
 * at once and fires no signals, while Show and Hide dispatch their start signal immediately and
 * their complete signal when the sequence ends. Both tag their sequence with this object, so a new
 * call can cancel the one still running.
 */
#include "framework/ui/SimpleBlackoutTO.h"

#include "engine/runtime/Engine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"

namespace OrvexCore::Game::Views::UI {

namespace {
engine::Ease EaseField(const UITemplateParts& parts, const char* name, engine::Ease fallback) {
    // A name that matches no ease leaves the fallback in place.
    return engine::Easing::FromName(parts.Field<std::string>(name, "")).value_or(fallback);
}
}  // namespace

void SimpleBlackoutTO::ReadTemplate(const UITemplateParts& parts) {
    _overlay = parts.root().GetComponent<engine::CanvasGroup>();
    showDuration = parts.Field("showDuration", showDuration);
    hideDuration = parts.Field("hideDuration", hideDuration);
    showDelay = parts.Field("showDelay", showDelay);
    hideDelay = parts.Field("hideDelay", hideDelay);
    showEase = EaseField(parts, "showEase", showEase);
    hideEase = EaseField(parts, "hideEase", hideEase);
}

void SimpleBlackoutTO::Initialize() {
    gameObject().SetActive(true);
    active_ = true;
    if (!_overlay) return;
    _overlay->SetAlpha(1.0f);
    _overlay->SetBlocksRaycasts(true);
}

void SimpleBlackoutTO::Show() {
    active_ = true;
    gameObject().SetActive(true);
    showStart().Dispatch();
    // Without this, a Hide still in progress could deactivate the object after it was asked to
    // show.
    engine().tweens().KillTarget(*this);
    engine::Sequence sequence = engine().tweens().CreateSequence();
    sequence.SetTarget(*this).SetLink(gameObject()).SetUpdate(true);
    sequence.AppendInterval(showDelay);
    if (_overlay) {
        // Input is blocked once the delay is over, before the fade begins, so taps cannot get
        // through a half-faded overlay.
        sequence.AppendCallback([this] { _overlay->SetBlocksRaycasts(true); });
        sequence.Append(engine().tweens().Fade(*_overlay, 1.0f, showDuration).SetEase(showEase));
    }
    // With the default timings this comes 0.1 + 0.5 = 0.6 s after the call.
    sequence.OnComplete([this] { showComplete().Dispatch(); });
}

void SimpleBlackoutTO::Hide() {
    hideStart().Dispatch();
    engine().tweens().KillTarget(*this);
    engine::Sequence sequence = engine().tweens().CreateSequence();
    sequence.SetTarget(*this).SetLink(gameObject()).SetUpdate(true);
    sequence.AppendInterval(hideDelay);
    if (_overlay) sequence.Append(engine().tweens().Fade(*_overlay, 0.0f, hideDuration).SetEase(hideEase));
    sequence.OnComplete([this] {
        // The state is updated before the signal, so listeners already see active() as false.
        active_ = false;
        gameObject().SetActive(false);
        hideComplete().Dispatch();
    });
}

}  // namespace OrvexCore::Game::Views::UI
