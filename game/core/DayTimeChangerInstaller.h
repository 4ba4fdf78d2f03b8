#pragma once

#include "engine/di/InstallerComponent.h"

namespace hotel {

class DayTimeChanger;

// Binds the scene's day-time changer, which the day's reactions follow.
class DayTimeChangerInstaller : public engine::InstallerComponent {
public:
    explicit DayTimeChangerInstaller(DayTimeChanger* changer = nullptr) : _dayTimeChanger(changer) {}
    DayTimeChanger* _dayTimeChanger;
    void InstallBindings(engine::Container& container) override;
};

}  // namespace hotel
