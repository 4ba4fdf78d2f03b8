#pragma once

#include "engine/di/InstallerComponent.h"

namespace hotel {

class Timer;

// Binds the scene's delayed-action timer.
class TimerInstaller : public engine::InstallerComponent {
public:
    explicit TimerInstaller(Timer* timer = nullptr) : _timer(timer) {}
    Timer* _timer;
    void InstallBindings(engine::Container& container) override;
};

}  // namespace hotel
