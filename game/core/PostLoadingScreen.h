#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class CanvasGroup;
class Injector;
class Slider;
}  // namespace engine

namespace hotel {

class Timer;

// Continues the loading bar to full in the freshly loaded scene, then fades the overlay out.
class PostLoadingScreen : public engine::Behaviour {
public:
    // Set in the scene.
    engine::CanvasGroup* _canvasGroup = nullptr;
    float _animationDuration = 0.0f;
    float _hideDelay = 0.0f;
    engine::Slider* _slider = nullptr;
    float _startSliderValue = 0.0f;
    Timer* _timer = nullptr;

protected:
    void Start() override;

private:
    void Hide();
};

}  // namespace hotel
