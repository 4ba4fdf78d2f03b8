#pragma once

#include "framework/meta/FeverState.h"

namespace OrvexCore::Game::Meta {

// What shows the fever meter.
class IFeverView {
public:
    virtual ~IFeverView() = default;
    virtual void SetAmount(float value, float min, float max) = 0;
    virtual void SetState(FeverState state) = 0;
};

}  // namespace OrvexCore::Game::Meta
