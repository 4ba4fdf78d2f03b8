#pragma once

#include "engine/di/IInjectable.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class CanvasGroup;
class Injector;
class Slider;
}  // namespace engine

namespace hotel {

class Timer;

// Continues the loading bar to full in the freshly loaded scene, then fades the overlay out.
class PostLoadingScreen : public engine::Behaviour, public engine::IInjectable {
public:
    void Inject(engine::Injector& injector) override;

    // Set in the scene.
    engine::CanvasGroup* _canvasGroup = nullptr;
    float _animationDuration = 0.0f;
    float _hideDelay = 0.0f;
    engine::Slider* _slider = nullptr;
    float _startSliderValue = 0.0f;

protected:
    void Start() override;

private:
    void Hide();

    Timer* _timer = nullptr;
};

}  // namespace hotel
