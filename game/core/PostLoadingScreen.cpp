/*
 * Fills the bar from _startSliderValue to 1 and then fades the canvas group from 1 to 0. Injection
 * has to come before Start, which uses the timer to schedule Hide.
 */
#include "game/core/PostLoadingScreen.h"

#include "engine/di/Injector.h"
#include "engine/scene/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "game/core/Timer.h"
#include "game/ui/Animations.h"

namespace hotel {

void PostLoadingScreen::Inject(engine::Injector& injector) {
    injector.Get(_timer);
}

void PostLoadingScreen::Start() {
    engine::Handle<engine::Slider> slider(_slider);
    Animations::ValueFade(
        *this, _startSliderValue, 1.0f,
        [slider](float v) {
            if (slider) slider->SetValue(v);
        },
        _hideDelay);
    engine::Handle<PostLoadingScreen> self(this);
    // The bar's fill gets the same _hideDelay, so the fade-out is due as the bar becomes full. The
    // handle skips Hide if this screen is gone by then.
    if (_timer)
        _timer->ExecuteWithDelay(
            [self] {
                if (self) self->Hide();
            },
            _hideDelay);
}

void PostLoadingScreen::Hide() {
    engine::Handle<engine::CanvasGroup> group(_canvasGroup);
    Animations::ValueFade(
        *this, 1.0f, 0.0f,
        [group](float a) {
            if (group) group->SetAlpha(a);
        },
        _animationDuration);
}

}  // namespace hotel
