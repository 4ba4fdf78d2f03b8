/*
 * Runs the volume's weight from 0 to 1 on a suitable phase and from 1 to 0 on an unsuitable one.
 */
#include "game/ui/DayPhaseVolume.h"

#include "engine/render/PostProcessVolume.h"
#include "engine/scene/Handle.h"
#include "game/ui/Animations.h"

namespace hotel {

namespace {

// Both ends are passed in, not read from the volume, so a fade starts at its fixed value.
void FadeWeight(TimeOfDayBase& sender, engine::PostProcessVolume* volume, float from, float to,
                float duration) {
    if (!volume) return;
    Animations::ValueFade(
        sender, from, to,
        [target = engine::Handle<engine::PostProcessVolume>(volume)](float weight) {
            if (target) target->SetWeight(weight);
        },
        duration);
}

}  // namespace

void DayPhaseVolume::OnSuitablePhase() {
    FadeWeight(*this, _volume, 0.0f, 1.0f, _duration);
}

void DayPhaseVolume::OnNotSuitablePhase() {
    FadeWeight(*this, _volume, 1.0f, 0.0f, _duration);
}

}  // namespace hotel
