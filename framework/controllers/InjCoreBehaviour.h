#pragma once

#include "engine/di/IInjectable.h"
#include "framework/controllers/CoreBehaviour.h"

namespace OrvexCore::Game::Behaviours {

// A framework scene component that the container injects; Construct runs right after injection.
class InjCoreBehaviour : public CoreBehaviour, public engine::IInjectable {
public:
    // The container's entry: the members every class of the chain lists, then Construct.
    void Inject(engine::Injector& injector) final {
        InjectMembers(injector);
        Construct();
    }
    virtual void Construct() {}

protected:
    // Overrides take their own members after calling the base.
    virtual void InjectMembers(engine::Injector&) {}
};

}  // namespace OrvexCore::Game::Behaviours
