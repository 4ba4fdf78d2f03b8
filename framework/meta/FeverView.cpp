/*
 * Draws the fever meter with tweens. SetAmount eases the radial fill toward the normalised amount,
 * while SetState switches parts on or off, recolours the fill and runs the pulse. The state tweens
 * carry this view as their target, so a state change can end the previous state's effects before
 * starting its own.
 */
#include "framework/meta/FeverView.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"

namespace OrvexCore::Game::Meta {

void FeverView::SetAmount(float value, float min, float max) {
    if (!_progress) return;
    // Maps the range to 0..1: 1.25 between 0.5 and 2 gives 0.5. An empty range gives 0 rather than
    // a division by zero.
    const float fill = max > min ? (value - min) / (max - min) : 0.0f;
    engine::Image* progress = _progress.get();
    engine()
        .tweens()
        .To([progress] { return progress->fillAmount(); },
            [progress](float v) { progress->SetFillAmount(v); }, fill, 0.1f)
        .SetLink(gameObject());
}

void FeverView::SetState(FeverState state) {
    engine::TweenManager& tweens = engine().tweens();
    tweens.KillTarget(*this);
    auto colour = [this, &tweens](engine::Color to) {
        if (!_progress) return;
        engine::Image* progress = _progress.get();
        tweens
            .To([progress] { return progress->color(); },
                [progress](engine::Color c) { progress->SetColor(c); }, to, 0.2f)
            .SetTarget(*this)
            .SetLink(gameObject());
    };
    switch (state) {
        case FeverState::Fever:
            gameObject().SetActive(true);
            if (_txtFever) _txtFever->gameObject().SetActive(true);
            if (_vignette) _vignette->gameObject().SetActive(true);
            colour(_feverColor);
            // The pulse loops without end, so it relies on KillTarget at the next state change to
            // stop.
            if (_circle)
                tweens.Scale(*_circle, 1.2f, 0.35f)
                    .SetEase(engine::Ease::Linear)
                    .SetLoops(-1, engine::LoopType::Yoyo)
                    .SetTarget(*this)
                    .SetLink(gameObject());
            break;
        case FeverState::Gain:
            gameObject().SetActive(true);
            colour(_gainColor);
            // A killed pulse leaves the circle at whatever scale it had reached, so the scale is
            // put back to 1.
            if (_circle) _circle->SetLocalScale(engine::Vector3(1, 1, 1));
            if (_txtFever) _txtFever->gameObject().SetActive(false);
            if (_vignette) _vignette->gameObject().SetActive(false);
            break;
        case FeverState::Stop:
            gameObject().SetActive(false);
            break;
    }
}

}  // namespace OrvexCore::Game::Meta
