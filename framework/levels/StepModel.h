#pragma once

#include "framework/controllers/CoreModel.h"

namespace OrvexCore::Game::Models {

// Progress through a number of steps: the current step (from 0) and how many there are.
class StepModel : public CoreModel {
public:
    StepModel() = default;
    StepModel(int step, int total) : _step(step), _total(total) {}

    int step() const { return _step; }
    int total() const { return _total; }
    void SetStep(int step) {
        _step = step;
        DispatchChange();
    }
    void SetTotal(int total) {
        _total = total;
        DispatchChange();
    }

private:
    int _step = 0;
    int _total = 0;
};

}  // namespace OrvexCore::Game::Models
