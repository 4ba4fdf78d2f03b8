#pragma once

#include <functional>

#include "engine/di/IInjectable.h"
#include "engine/math/Vector3.h"
#include "game/ui/View.h"

namespace hotel {

class Timer;

// Pops its model in and out with a scale tween after a start delay. The delays run on the scene timer, so
// they go on while the view's own object is inactive.
class ZoomView : public View, public engine::IInjectable {
public:
    // Set in the scene.
    float _startDelay = 0.0f;
    float _animationDuration = 0.0f;
    bool _zoomWhenEnabled = false;
    bool _zoomWhenDisabled = false;
    engine::Vector3 _zoomInScale{1.0f, 1.0f, 1.0f};
    engine::Vector3 _zoomOutScale{0.0f, 0.0f, 0.0f};

    void Inject(engine::Injector& injector) override;
    void SetTimer(Timer* timer) { _timer = timer; }

    void Show() override;
    // The model shrinks after the start delay and is deactivated when the shrinking ends.
    void Hide() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Later(std::function<void()> action, float delay);
    void ScaleModel(engine::Vector3 scale);

    Timer* _timer = nullptr;
    bool _reportedMissingTimer = false;
};

}  // namespace hotel
