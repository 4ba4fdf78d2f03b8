/*
 * Animates the hint hand with tweens: fading it in and out, moving it and playing a tap. Show and
 * Hide fade the same canvas group, and each stops the other's running fade before starting its
 * own. The tweens are linked to the game object, and their callbacks hold handles that are checked
 * before use. The hand, circle and canvas group are each optional, and a missing one just drops
 * its part of the effect.
 */
#include "framework/input/EventCatcherRepeater.h"

#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace OrvexCore::Game::Controls {

void EventCatcherRepeater::Init(engine::Camera* camera) {
    camera_ = camera;
    if (_imgCircle) {
        _imgCircle->SetAlpha(0.0f);
        _imgCircle->gameObject().SetActive(false);
    }
}

engine::RectTransform* EventCatcherRepeater::rect() const {
    return dynamic_cast<engine::RectTransform*>(&const_cast<EventCatcherRepeater*>(this)->transform());
}

engine::Tween EventCatcherRepeater::Show(bool animate) {
    gameObject().SetActive(true);
    engine::TweenManager& tweens = engine().tweens();
    if (!_canvasGroup) return engine::Tween();
    // A Hide still fading would go on lowering the alpha and then deactivate the object that was
    // just shown.
    tweens.KillTarget(*_canvasGroup);
    if (!animate) {
        _canvasGroup->SetAlpha(1.0f);
        return engine::Tween();
    }
    // The target is what lets a later KillTarget find this fade.
    return tweens.Fade(*_canvasGroup, 1.0f, kFadeSeconds).SetTarget(*_canvasGroup).SetLink(gameObject());
}

engine::Tween EventCatcherRepeater::Hide(bool animate) {
    engine::TweenManager& tweens = engine().tweens();
    engine::Handle<engine::GameObject> self(&gameObject());
    // With no group there is nothing to fade, so the object is switched off at once even when
    // animation was asked for.
    if (!animate || !_canvasGroup) {
        if (_canvasGroup) _canvasGroup->SetAlpha(0.0f);
        gameObject().SetActive(false);
        return engine::Tween();
    }
    tweens.KillTarget(*_canvasGroup);
    return tweens.Fade(*_canvasGroup, 0.0f, kFadeSeconds)
        .SetTarget(*_canvasGroup)
        .SetLink(gameObject())
        .OnComplete([self] {
            // Deactivation waits for the end of the fade, since an inactive object would vanish at
            // once.
            if (self) self->SetActive(false);
        });
}

engine::Tween EventCatcherRepeater::MoveTo(engine::Vector2 from, engine::Vector2 to, float duration) {
    engine::Handle<engine::RectTransform> moved(rect());
    // Jumps to the start point right away, so the tween sets out from `from` and not from where
    // the hand was.
    if (moved) moved->SetAnchoredPosition(from);
    return engine()
        .tweens()
        .To([moved] { return moved ? moved->anchoredPosition() : engine::Vector2(); },
            [moved](engine::Vector2 at) {
                if (moved) moved->SetAnchoredPosition(at);
            },
            to, duration)
        .SetLink(gameObject());
}

engine::Tween EventCatcherRepeater::MoveToDefault(float duration) {
    engine::RectTransform* moved = rect();
    // Starts from the current place, so the hand glides back without a jump.
    return MoveTo(moved ? moved->anchoredPosition() : _defaultFromPosition, _defaultFromPosition, duration);
}

// Append adds a step after the last one and Join runs beside it. With hand and circle present, the
// press takes 0.15 s, the hold 0.15 s and the release 0.25 s, so onTouch runs after 0.55 s; the
// circle has faded out 0.1 s before that.
engine::Sequence EventCatcherRepeater::Touch(std::function<void()> onTouch) {
    engine::TweenManager& tweens = engine().tweens();
    engine::Sequence sequence = tweens.CreateSequence();
    engine::Handle<engine::Image> circle = _imgCircle;
    if (circle) circle->gameObject().SetActive(true);
    if (_imgHand) sequence.Append(tweens.Scale(_imgHand->transform(), kPressedScale, kFadeSeconds));
    if (circle) sequence.Join(tweens.Fade(*circle, 1.0f, kFadeSeconds));
    sequence.AppendInterval(kFadeSeconds);
    if (_imgHand) sequence.Append(tweens.Scale(_imgHand->transform(), 1.0f, kReleaseSeconds));
    if (circle) sequence.Join(tweens.Fade(*circle, 0.0f, kFadeSeconds));
    sequence.AppendCallback([onTouch = std::move(onTouch), circle] {
        if (onTouch) onTouch();
        // Switched off only after onTouch has run; the next Touch switches it on again.
        if (circle) circle->gameObject().SetActive(false);
    });
    sequence.SetLink(gameObject());
    return sequence;
}

}  // namespace OrvexCore::Game::Controls
