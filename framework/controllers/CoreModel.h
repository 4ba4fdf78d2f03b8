#pragma once

#include "framework/signals/TheSignal.h"

namespace OrvexCore::Game::Models {

// Base of the framework's models: one change signal carrying a code that each model names for itself.
class CoreModel {
public:
    virtual ~CoreModel() = default;

    void DispatchChange() { onChange.Dispatch(0u); }
    void DispatchChange(unsigned code) { onChange.Dispatch(code); }

    OrvexSignals::TheSignalUint onChange;
};

}  // namespace OrvexCore::Game::Models
