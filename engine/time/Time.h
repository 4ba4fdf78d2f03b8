#pragma once

namespace engine {

// The frame clock of one engine: scaled and unscaled time, the time scale and the fixed step.
class Time {
public:
    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    // Game time in seconds; frozen while the time scale is 0.
    double time() const { return inFixedStep_ ? fixedTime_ : time_; }
    double unscaledTime() const { return unscaledTime_; }
    double fixedTime() const { return fixedTime_; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    void SetFixedDeltaTime(float step) { fixedDeltaTime_ = step > 1e-4f ? step : 1e-4f; }
    float maximumDeltaTime() const { return maximumDeltaTime_; }
    void SetMaximumDeltaTime(float value) { maximumDeltaTime_ = value; }
    long frameCount() const { return frameCount_; }
    bool inFixedTimeStep() const { return inFixedStep_; }

    // Starts a frame that lasted `realSeconds` of wall time (clamped to the maximum delta).
    void BeginFrame(double realSeconds);
    // Advances the fixed clock one step if it is behind the game clock; false when caught up.
    bool NextFixedStep();
    void EndFixedSteps() { inFixedStep_ = false; }

private:
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double fixedTime_ = 0.0;
    float timeScale_ = 1.0f;
    float fixedDeltaTime_ = 0.02f;
    float maximumDeltaTime_ = 1.0f / 3.0f;
    long frameCount_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace engine
