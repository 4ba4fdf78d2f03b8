#pragma once

#include <deque>

#include "engine/scene/Behaviour.h"
#include "game/core/Loading.h"

namespace engine {
class Slider;
}

namespace hotel {

// Shows the loading progress on a bar that only moves forward, animating large steps, and asks for the
// next scene when the bar reaches its hand-over point.
class LoadingScreen : public engine::Behaviour {
public:
    // Set in the scene.
    Loading* _loading = nullptr;
    engine::Slider* _slider = nullptr;
    float _minDelay = 0.0f;
    float _minValueDelta = 0.0f;
    float _maxValueDelta = 0.0f;
    float _progressToChangeScreen = 0.0f;

    float currentProgress() const { return _currentProgress; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override { StartRoutine(Display()); }

private:
    engine::Routine Display();
    engine::Routine Step(float target);
    void Show(float value);

    float _currentProgress = 0.0f;
    std::deque<float> _progressQueue;
    engine::EventToken _progressToken;
};

}  // namespace hotel
