/*
 * Adds delayed scale tweens to the base view's switching on and off. Show and Hide queue their
 * work through Later, which puts it on the timer or, without one, runs it at once.
 */
#include "game/ui/ZoomView.h"

#include "engine/di/Injector.h"
#include "engine/events/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "game/core/Timer.h"

namespace hotel {

void ZoomView::Inject(engine::Injector& injector) {
    injector.Get(_timer);
}

void ZoomView::OnEnable() {
    if (_zoomWhenEnabled) Show();
}

void ZoomView::OnDisable() {
    if (!_zoomWhenDisabled) return;
    // The base Show makes the model active without resetting its scale, so the shrinking starts
    // from the size it has now.
    View::Show();
    Hide();
}

void ZoomView::Show() {
    engine::GameObject* model = CheckedModel();
    if (!model) return;
    // Shrunk before activation, so the model does not appear at its old size during the start
    // delay.
    model->transform().SetLocalScale(_zoomOutScale);
    View::Show();
    Later([this] { ScaleModel(_zoomInScale); }, _startDelay);
}

void ZoomView::Hide() {
    Later(
        [this] {
            ScaleModel(_zoomOutScale);
            // Queued when the shrinking starts, not when Hide is called: with a start delay of 0.2
            // and a duration of 0.5, the model is deactivated after 0.7.
            Later([this] { View::Hide(); }, _animationDuration);
        },
        _startDelay);
}

void ZoomView::Later(std::function<void()> action, float delay) {
    // The handle drops an action that comes due after the view is destroyed.
    auto guarded = [self = engine::Handle<ZoomView>(this), action = std::move(action)] {
        if (self) action();
    };
    if (_timer) {
        _timer->ExecuteWithDelay(std::move(guarded), delay);
        return;
    }
    if (!_reportedMissingTimer) {
        _reportedMissingTimer = true;
        engine::Log::Error("Zoom view '" + name() + "' has no timer; it zooms without waiting");
    }
    guarded();
}

void ZoomView::ScaleModel(engine::Vector3 scale) {
    if (engine::GameObject* model = CheckedModel())
        engine().tweens().Scale(model->transform(), scale, _animationDuration);
}

}  // namespace hotel
