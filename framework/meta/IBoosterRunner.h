#pragma once

#include <string>

#include "framework/meta/BoosterDataConfig.h"
#include "framework/signals/TheSignal.h"

namespace OrvexCore::Game::Meta {

// What a booster does, supplied by the host game.
class IBoosterRunner {
public:
    virtual ~IBoosterRunner() = default;
    virtual std::string id() const = 0;
    // The runner's availability changed.
    OrvexSignals::TheSignalBool onActivityChange;
    virtual bool IsAvailable() = 0;
    virtual void Run(const BoosterDataConfig& config) = 0;
};

}  // namespace OrvexCore::Game::Meta
