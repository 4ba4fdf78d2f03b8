#pragma once

#include "engine/math/Vector3.h"
#include "framework/controllers/TinyBehaviourArrange.h"

namespace OrvexCore::Tools {

// Lays the children along a line whose gap may grow with every child, optionally displaced by a wave.
class LineArrangeChildren : public Game::Behaviours::TinyBehaviourArrange {
public:
    void SetStart(engine::Vector3 start) { _start = start; }
    void SetAxis(engine::Vector3 axis) { _axis = axis; }
    void SetGap(float gap) { _gap = gap; }
    void SetGapOffsetPerStep(float growth) { _gapOffsetPerStep = growth; }
    void SetWaveAxis(engine::Vector3 axis) { _waveAxis = axis; }
    void SetWaveFrequency(float frequency) { _waveFrequency = frequency; }
    void SetWaveOffset(float offset) { _waveOffset = offset; }

protected:
    void ValidateInternal(bool animate) override;

private:
    engine::Vector3 _start;
    engine::Vector3 _axis = engine::Vector3::forward();
    float _gap = 1.0f;
    float _gapOffsetPerStep = 0.0f;
    engine::Vector3 _waveAxis;
    float _waveFrequency = 0.0f;
    float _waveOffset = 0.0f;
};

}  // namespace OrvexCore::Tools
