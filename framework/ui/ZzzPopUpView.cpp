/*
 * Plays a looping letter-by-letter fade. ReadTemplate collects the letters, Start hides them, Play
 * builds the timeline and OnDisable stops it.
 */
#include "framework/ui/ZzzPopUpView.h"

#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"

namespace OrvexCore::Game::Views::UI {

void ZzzPopUpView::ReadTemplate(const UITemplateParts& parts) {
    PopUpView::ReadTemplate(parts);
    if (engine::GameObject* letters = parts.Find("Zzz"))
        for (auto* graphic : letters->GetComponentsInChildren<engine::Graphic>(true))
            _zzzs.emplace_back(graphic);
}

void ZzzPopUpView::Start() {
    Clear();
}

void ZzzPopUpView::OnDisable() {
    KillTweens();
}

void ZzzPopUpView::Clear() {
    for (auto& graphic : _zzzs)
        if (graphic) graphic->SetAlpha(0.0f);
}

void ZzzPopUpView::Play() {
    // Without this, a second Play would stack another endless loop on the same letters.
    KillTweens();
    Clear();
    engine::TweenManager& tweens = engine().tweens();
    engine::Sequence sequence = tweens.CreateSequence();
    sequence.SetTarget(*this).SetLink(gameObject()).SetLoops(-1);
    const float n = static_cast<float>(_zzzs.size());
    // Letters start at 0.25, 0.65, 1.05 and so on, each overlapping the one before by 0.1.
    for (size_t i = 0; i < _zzzs.size(); ++i)
        if (_zzzs[i])
            sequence.Insert(static_cast<float>(i) * 0.4f + 0.25f, tweens.Fade(*_zzzs[i], 1.0f, 0.5f));
    // For three letters the fade-out starts at 1.7, after the last fade-in ends at 1.55.
    for (auto& graphic : _zzzs)
        if (graphic) sequence.Insert(n * 0.4f + 0.5f, tweens.Fade(*graphic, 0.0f, 0.3f));
}

}  // namespace OrvexCore::Game::Views::UI
