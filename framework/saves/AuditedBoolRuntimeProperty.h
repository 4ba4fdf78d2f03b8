#pragma once

#include "framework/saves/ActionPermissionAuditor.h"
#include "framework/saves/RuntimeProperty.h"
#include "framework/signals/TheSignal.h"

namespace OrvexCore::Game::RuntimeProperties {

// True while at least one holder holds it up; announces when the first holder arrives and the last leaves.
class AuditedBoolRuntimeProperty : public RuntimeProperty<bool> {
public:
    bool value() const override { return _permissionAuditor.hasBlockers(); }
    void On(const void* id);
    void Off(const void* id);
    OrvexSignals::TheSignal<bool>& onChange() { return _onChange; }

private:
    Misc::ActionPermissionAuditor _permissionAuditor;
    OrvexSignals::TheSignal<bool> _onChange;
};

}  // namespace OrvexCore::Game::RuntimeProperties
