#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

void Time::BeginFrame(double realSeconds) {
    double real = std::clamp(realSeconds, 0.0, static_cast<double>(maximumDeltaTime_));
    ++frameCount_;
    unscaledDeltaTime_ = static_cast<float>(real);
    unscaledTime_ += real;
    deltaTime_ = static_cast<float>(real * timeScale_);
    time_ += real * timeScale_;
}

bool Time::NextFixedStep() {
    // A small tolerance keeps float drift from dropping or doubling a step.
    if (fixedTime_ + fixedDeltaTime_ > time_ + 1e-7) {
        inFixedStep_ = false;
        return false;
    }
    fixedTime_ += fixedDeltaTime_;
    inFixedStep_ = true;
    return true;
}

}  // namespace engine
