#pragma once

namespace engine {
class Time;
}

namespace OrvexCore::Game::Levels {

// When a level was initialized, played, finished and ended, in engine seconds since start; finish and end
// read -1 until they happen.
class LevelTime {
public:
    explicit LevelTime(const engine::Time* clock = nullptr) : clock_(clock) {}

    float initializeTimestamp = 0.0f;
    float playTimestamp = 0.0f;
    float finishTimestamp = -1.0f;
    float endTimestamp = -1.0f;

    void RecordToInitialize() { initializeTimestamp = Now(); }
    void RecordToPlay() { playTimestamp = Now(); }
    void RecordToFinish() { finishTimestamp = Now(); }
    void RecordToEnd() { endTimestamp = Now(); }

    float GetLevelTime() const { return EndOrNow() - initializeTimestamp; }
    float GetPlayTime() const { return EndOrNow() - playTimestamp; }
    float GetLevelTimeTillFinish() const { return FinishOrNow() - initializeTimestamp; }
    float GetPlayTimeTillFinish() const { return FinishOrNow() - playTimestamp; }
    void Log() const;

private:
    float Now() const;
    float EndOrNow() const { return endTimestamp <= -1.0f ? Now() : endTimestamp; }
    float FinishOrNow() const { return finishTimestamp <= -1.0f ? Now() : finishTimestamp; }

    const engine::Time* clock_;
};

}  // namespace OrvexCore::Game::Levels
