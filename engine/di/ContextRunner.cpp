/*
 * Each callback asks live() afresh, because the container may be gone while this component's
 * object still exists in the scene.
 */
#include "engine/di/ContextRunner.h"

#include "engine/di/Container.h"

namespace engine {

void ContextRunner::Update() {
    if (Container* container = live()) container->Tick();
}

void ContextRunner::LateUpdate() {
    if (Container* container = live()) container->LateTick();
}

void ContextRunner::OnDestroy() {
    if (Container* container = live()) container->Dispose();
}

}  // namespace engine
