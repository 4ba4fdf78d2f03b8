#pragma once

#include <memory>

#include "engine/scene/Behaviour.h"

namespace engine {

class Container;

// Drives a context from the engine's frame: Tick in Update, LateTick in LateUpdate, Dispose when its
// object is destroyed. Each context with an engine gets one from its maker; it does nothing once its
// context is gone.
class ContextRunner : public Behaviour {
public:
    ContextRunner(Container& container, std::weak_ptr<int> alive)
        : container_(&container), alive_(std::move(alive)) {}

protected:
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    Container* live() const { return alive_.expired() ? nullptr : container_; }

    Container* container_;
    std::weak_ptr<int> alive_;
};

}  // namespace engine
