/*
 * Plays loading progress on a slider, one queued value at a time. While enabled, the component
 * appends each reported value to the queue; Display takes them in order, lets Step finish each
 * move, and calls StartLoad once the shown value reaches _progressToChangeScreen. Show writes the
 * shown value that Step starts from and Display tests.
 */
#include "game/core/LoadingScreen.h"

#include <algorithm>

#include "engine/ui/Slider.h"

namespace hotel {

void LoadingScreen::OnEnable() {
    if (_loading)
        _progressToken = _loading->ProgressChanged.Add([this](float p) { _progressQueue.push_back(p); });
}

void LoadingScreen::OnDisable() {
    if (_loading) _loading->ProgressChanged.Remove(_progressToken);
}

engine::Routine LoadingScreen::Display() {
    for (;;) {
        if (_currentProgress >= _progressToChangeScreen) {
            if (_loading) _loading->StartLoad();
            co_return;
        }
        if (_progressQueue.empty()) {
            co_await engine::NextFrame{};
            continue;
        }
        co_await Step(_progressQueue.front());
        _progressQueue.pop_front();
        co_await engine::NextFrame{};
    }
}

engine::Routine LoadingScreen::Step(float target) {
    float v = std::clamp(target, 0.0f, _progressToChangeScreen);
    float start = _currentProgress;
    float delta = v - start;
    // A value behind the bar is dropped, so the bar does not run backwards.
    if (delta < 0.0f) co_return;
    if (delta < _minValueDelta) {
        Show(v);
        co_return;
    }
    float duration = _minDelay;
    // Large steps take proportionally longer: with _minDelay 0.5 and _maxValueDelta 0.1, a step of
    // 0.25 lasts 0.25 / 0.1 * 0.5 = 1.25 seconds.
    if (delta > _maxValueDelta && _maxValueDelta > 0.0f) duration = delta / _maxValueDelta * _minDelay;
    float elapsed = 0.0f;
    while (elapsed < duration) {
        elapsed += co_await engine::ScaledDeltaTime{};
        Show(start + delta * elapsed / duration);
        co_await engine::NextFrame{};
    }
    if (duration <= 0.0f) Show(v);
}

void LoadingScreen::Show(float value) {
    // The bar never runs past the hand-over point in this scene, even on an animation's last frame.
    _currentProgress = std::min(value, _progressToChangeScreen);
    if (_slider) _slider->SetValue(_currentProgress);
}

}  // namespace hotel
